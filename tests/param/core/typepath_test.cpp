/*
 * Checks the names and class paths of node classes, and the registrations and lists that create
 * nodes by class. Three probe classes, each derived from the one before, show a path growing by
 * one bracketed name per level. The same names then act as keys when a registration is asked to
 * create a node.
 */
#include "common/paramtreefixture.h"

#include "param/core/creatorregistration.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/typedparamlist.h"

#include "support/hexception.h"

namespace hmi {
namespace param {
namespace typepathtest {

class Probe : public Param
{
    HMI_PARAM_TYPE(Probe, Param)

public:
    using Param::Param;
    // Bound to Probe's own name: a class that merely inherits this override still answers that
    // name.
    QString elementTypeName() const override { return typeName(); }
};

class PhasedArrayProbe : public Probe
{
    HMI_PARAM_TYPE(PhasedArrayProbe, Probe)

public:
    using Probe::Probe;
};

class MatrixProbe : public PhasedArrayProbe
{
    HMI_PARAM_TYPE(MatrixProbe, PhasedArrayProbe)

public:
    using PhasedArrayProbe::PhasedArrayProbe;
};

} // namespace typepathtest
} // namespace param
} // namespace hmi

using namespace hmi::param;
using namespace hmi::param::typepathtest;

namespace {

class TypePathTest : public ParamTreeTest
{
};

TEST_F(TypePathTest, pathsComposeFromTheRootInBaseToDerivedOrder)
{
    // The other paths are compared against this value, so its text is not repeated; only its
    // length is pinned.
    const QString root = Param::typePath();
    EXPECT_EQ(root.size(), 16);
    // The outer namespace is dropped: hmi::param::typepathtest::Probe is named
    // param::typepathtest::Probe.
    EXPECT_EQ(Probe::typeName(), QStringLiteral("param::typepathtest::Probe"));
    EXPECT_EQ(Probe::typePath(), root + QStringLiteral("[param::typepathtest::Probe]"));
    EXPECT_EQ(MatrixProbe::typePath(),
              root
                  + QStringLiteral("[param::typepathtest::Probe][param::typepathtest::PhasedArrayProbe]"
                                   "[param::typepathtest::MatrixProbe]"));
    EXPECT_EQ(Leaf::typePath(), root + QStringLiteral("[param::Leaf]"));
    EXPECT_EQ(TypedParamList<Probe>::typeName(), QStringLiteral("param::TypedParamList<param::typepathtest::Probe>"))
        << "template arguments stay, without the prefix";
    EXPECT_TRUE(TypedParamList<Probe>::typePath().startsWith(ParamList::typePath()));
}

TEST_F(TypePathTest, registrationCreatesOnlyItsOwnClass)
{
    CreatorRegistration<MatrixProbe> registration;
    EXPECT_EQ(registration.name(), MatrixProbe::typeName());
    ParamLocker locker;
    Param *made = registration.create(root(), QStringLiteral("m"), MatrixProbe::typeName());
    EXPECT_NE(dynamic_cast<MatrixProbe *>(made), nullptr);
    EXPECT_EQ(made->parentParam(), root());
    // Probe is a base of the registered class and is refused all the same. Creating throws, while
    // asking for the creator answers null.
    EXPECT_THROW(registration.create(root(), QStringLiteral("p"), Probe::typeName()), HException);
    EXPECT_EQ(registration.creatorFor(Probe::typeName()), nullptr);
}

TEST_F(TypePathTest, typedListFillsItselfWithItsElementClass)
{
    ParamLocker locker;
    auto *list = new TypedParamList<PhasedArrayProbe>(root(), QStringLiteral("probes"), 3, ParamList::NoLimit);
    ASSERT_EQ(list->count(), 3);
    for (Param *element : list->children()) {
        EXPECT_NE(dynamic_cast<PhasedArrayProbe *>(element), nullptr);
        // Only the beginning is compared, which leaves room for a suffix that tells the elements
        // apart.
        EXPECT_TRUE(element->objectName().startsWith(Param::defaultElementName()));
    }
    // Has no parent, so it can live on the stack without a tree deleting it a second time.
    TypedParamList<Probe> empty(nullptr, QStringLiteral("empty"), 0, ParamList::NoLimit);
    EXPECT_EQ(empty.count(), 0);
}

TEST_F(TypePathTest, defaultElementFactoryMakesPlainNodes)
{
    ParamLocker locker;
    ParamList list(nullptr, QStringLiteral("plain"), 2, ParamList::NoLimit);
    ASSERT_EQ(list.count(), 2);
    // Compares the exact class; a dynamic_cast to Param would accept derived classes too.
    EXPECT_STREQ(list.children().at(0)->metaObject()->className(), "hmi::param::Param");
    EXPECT_EQ(defaultElementFactory()->name(), Param::defaultElementName());
}

} // namespace
