/*
 * Tests the table that leads from type names to creator functions: making nodes, refusing a second
 * registration and reporting an unknown type. Two plain functions serve as creators, and comparing
 * their addresses shows which one a name leads to. The factory is a fixture member, so each test
 * starts with an empty table.
 */
#include "common/paramtreefixture.h"

#include "param/core/paramfactory.h"

#include "support/hexception.h"

using namespace hmi::param;

namespace {

Param *makePlain(Param *parent, const QString &name)
{
    return new Param(parent, name);
}

// A creator may return null; create() hands that on to its caller and does not throw.
Param *makeNoNode(Param *, const QString &)
{
    return nullptr;
}

class ParamFactoryTest : public ParamTreeTest
{
protected:
    ParamFactory factory{QStringLiteral("testFactory")};
};

TEST_F(ParamFactoryTest, createsRegisteredTypesUnderTheParent)
{
    factory.registerCreator(QStringLiteral("Plain"), makePlain);
    factory.registerCreator(QStringLiteral("Alias"), makePlain);
    factory.registerCreator(QStringLiteral("Nothing"), makeNoNode);
    ParamLocker locker;
    Param *made = factory.create(root(), QStringLiteral("made"), QStringLiteral("Plain"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentParam(), root());
    EXPECT_EQ(made->objectName(), QStringLiteral("made"));
    EXPECT_EQ(factory.create(root(), QStringLiteral("none"), QStringLiteral("Nothing")), nullptr);
    EXPECT_EQ(factory.creatorFor(QStringLiteral("Plain")), factory.creatorFor(QStringLiteral("Alias")));
    EXPECT_EQ(factory.creatorFor(QStringLiteral("Absent")), nullptr);
}

TEST_F(ParamFactoryTest, secondRegistrationIsCodeThreeAndKeepsTheFirst)
{
    factory.registerCreator(QStringLiteral("Plain"), makePlain);
    try {
        // Registers a different function under the same name, so that the check after the
        // exception can tell whether the first one survived.
        factory.registerCreator(QStringLiteral("Plain"), makeNoNode);
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Plain")));
    }
    EXPECT_EQ(factory.creatorFor(QStringLiteral("Plain")), &makePlain);
}

struct UnknownCase
{
    bool withParent;
    bool withName;
    const char *parentText;
    const char *nameText;
};

TEST_F(ParamFactoryTest, unknownTypeIsCodeFiveNamingParentNameTypeAndFactory)
{
    const UnknownCase cases[] = {
        {true, true, "System", "child"},
        {false, true, "(no parent)", "child"},
        {true, false, "System", "(no name)"},
    };
    ParamLocker locker;
    // The first round asks an empty table, the second one that knows another type. The error has
    // to be the same.
    for (bool emptyTable : {true, false}) {
        if (!emptyTable)
            factory.registerCreator(QStringLiteral("Other"), makePlain);
        for (const UnknownCase &c : cases) {
            try {
                factory.create(c.withParent ? root() : nullptr, c.withName ? QStringLiteral("child") : QString(),
                               QStringLiteral("Missing"));
                FAIL();
            } catch (const HException &e) {
                EXPECT_EQ(e.code(), HException::Internal);
                for (const char *part : {c.parentText, c.nameText, "Missing", "testFactory"})
                    EXPECT_TRUE(e.message().contains(QLatin1String(part))) << part;
            }
        }
    }
    // Six failed calls must not leave a node under the root.
    EXPECT_EQ(root()->childCount(), 0);
}

} // namespace
