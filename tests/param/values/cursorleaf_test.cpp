#include "common/paramtreefixture.h"

#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/viewentryparents.h"
#include "param/values/cursorleaf.h"
#include "param/values/parentorthrow.h"

#include "support/hexception.h"

#include <QSize>
#include <QVariant>

using namespace hmi::param;

namespace {

class CursorLeafTest : public ParamTreeTest
{
};

TEST_F(CursorLeafTest, textSetsItsLeadingSignedNumberOrZero)
{
    struct Case
    {
        const char *text;
        int stored;
    };
    const Case cases[] = {
        {"-12", -12}, {"12abc", 12}, {"  7 8", 7}, {"letters", 0}, {"-2147483648", -2147483647 - 1},
        {"", 0},      {"+5", 5},     {"3.9", 3},
    };
    ParamLocker locker;
    CursorLeaf leaf(root(), QStringLiteral("leaf"), 99);
    for (const Case &c : cases) {
        const bool differs = leaf.value() != c.stored;
        EXPECT_EQ(leaf.setValueText(QLatin1String(c.text)), differs) << c.text;
        EXPECT_EQ(leaf.value(), c.stored) << c.text;
    }
}

TEST_F(CursorLeafTest, equalValueTakesNoSecondStamp)
{
    ParamLocker locker;
    CursorLeaf leaf(root(), QStringLiteral("leaf"));
    EXPECT_TRUE(leaf.setValue(7));
    const quint64 stamp = leaf.modificationStamp();
    EXPECT_FALSE(leaf.setValue(7));
    EXPECT_EQ(leaf.modificationStamp(), stamp);
}

TEST_F(CursorLeafTest, variantSetsConvertibleValuesAndRefusesTheRest)
{
    ParamLocker locker;
    CursorLeaf leaf(root(), QStringLiteral("leaf"));
    EXPECT_TRUE(leaf.setVariant(QVariant(QStringLiteral("5"))));
    EXPECT_EQ(leaf.value(), 5);
    EXPECT_FALSE(leaf.setVariant(QVariant()));
    EXPECT_FALSE(leaf.setVariant(QVariant::fromValue(QSize(1, 2))));
    EXPECT_EQ(leaf.value(), 5);
}

TEST_F(CursorLeafTest, parentOrThrowGivesTheOwnerOrThrowsNamingTheMember)
{
    ParamLocker locker;
    CursorLeafParam member(root(), QStringLiteral("frame"));
    EXPECT_EQ(parentOrThrow(&member), root());

    CursorLeafParam detached(nullptr, QStringLiteral("lonely"));
    try {
        parentOrThrow(&detached);
        FAIL() << "a member without parent has no owner";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
        EXPECT_TRUE(e.message().contains(QStringLiteral("lonely"))) << qPrintable(e.message());
    }
}

TEST_F(CursorLeafTest, parentOrThrowOfAClassChecksTheParentsClassAndNamesBoth)
{
    ParamLocker locker;
    CursorLeafParam owner(root(), QStringLiteral("owner"));
    CursorLeafParam member(&owner, QStringLiteral("frame"));
    EXPECT_EQ(parentOrThrow<CursorLeafParam>(&member), &owner);
    EXPECT_EQ(parentOrThrow<Param>(&member), &owner);

    for (const Param *asking : {static_cast<const Param *>(&owner), static_cast<const Param *>(&member)}) {
        try {
            parentOrThrow<DoubleTauParam>(asking);
            FAIL() << "a parent of another class is no owner of the class asked for";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::MissingElement);
            EXPECT_TRUE(e.message().contains(asking->objectName())) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QStringLiteral("DoubleTauParam"))) << qPrintable(e.message());
            const QString actual = asking == &owner ? QStringLiteral("RootParam") : QStringLiteral("CursorLeafParam");
            EXPECT_TRUE(e.message().contains(actual)) << qPrintable(e.message());
        }
    }
}

// The thin classes of the sections: one level over their value leaf each.
TEST_F(CursorLeafTest, thinClassesAddOneLevelToTheirValueLeaf)
{
    struct Case
    {
        QString path;
        QString basePath;
        QString name;
    };
    const Case cases[] = {
        {CursorLeafParam::typePath(), CursorLeaf::typePath(), CursorLeafParam::typeName()},
        {DoubleLambdaParam::typePath(), DoubleLeafLambda::typePath(), DoubleLambdaParam::typeName()},
        {DoubleTauParam::typePath(), DoubleLeafTau::typePath(), DoubleTauParam::typeName()},
        {DateTimeParam::typePath(), DateTimeLeaf::typePath(), DateTimeParam::typeName()},
        {PlainParamChildSigma::typePath(), PlainDoubleLeaf::typePath(), PlainParamChildSigma::typeName()},
        {LeafParam<DoubleValueLeafDelta>::typePath(), DoubleValueLeafDelta::typePath(),
         LeafParam<DoubleValueLeafDelta>::typeName()},
        {LeafParamAlt<DoubleValueLeafCharlie>::typePath(), DoubleValueLeafCharlie::typePath(),
         LeafParamAlt<DoubleValueLeafCharlie>::typeName()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.path, c.basePath + QLatin1Char('[') + c.name + QLatin1Char(']')) << qPrintable(c.path);
    }
    EXPECT_NE(LeafParam<DoubleValueLeafDelta>::typeName(), LeafParam<DoubleValueLeafBravo>::typeName());
}

} // namespace
