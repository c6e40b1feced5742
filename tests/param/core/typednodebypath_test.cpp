/*
 * Checks the search for a node by name that climbs from a starting node through its ancestors and
 * demands a given class of the result. Near ancestors come first, and an optional depth lets the
 * search go further down below each of them. Failure has two kinds: a node of the right name but
 * another class throws the class-specific exception, while a name that is not found throws a
 * lookup exception with a different code. A table of cases repeats the check for several leaf and
 * node classes, and the last test covers the lookup among direct children, which does not climb.
 */
#include "param/core/typednodebypath.h"

#include "param/core/counterholder.h"
#include "param/core/paramexception.h"
#include "param/units/axisdisplay.h"
#include "param/units/selectableunitdisplay.h"
#include "param/values/doubleleafiota.h"
#include "param/values/inspectionchoices.h"
#include "param/values/scanlayerchoices.h"

#include "support/hexception.h"

#include <functional>

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

namespace {

using namespace hmi::param;
using testing_leaves::IntLeaf;
using testing_leaves::RealLeaf;

// root / outer / { group / { start, sibling (int), deep / buried (int) }, level (real) }
class TypedNodeByPathTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        outer = new Param(root(), QStringLiteral("outer"));
        group = new Param(outer, QStringLiteral("group"));
        start = new Param(group, QStringLiteral("start"));
        sibling = new IntLeaf(group, QStringLiteral("sibling"));
        auto *deep = new Param(group, QStringLiteral("deep"));
        buried = new IntLeaf(deep, QStringLiteral("buried"));
        level = new RealLeaf(outer, QStringLiteral("level"));
    }

    Param *outer = nullptr;
    Param *group = nullptr;
    Param *start = nullptr;
    IntLeaf *sibling = nullptr;
    IntLeaf *buried = nullptr;
    RealLeaf *level = nullptr;
};

TEST_F(TypedNodeByPathTest, findsSiblingsFirstThenFurtherUp)
{
    ParamLocker locker;
    EXPECT_EQ(typedNodeByPath<IntLeaf>(start, QStringLiteral("sibling")), sibling);
    // No child of the group has this name, so the search climbs one step further and finds the
    // leaf below the outer node.
    EXPECT_EQ(typedNodeByPath<RealLeaf>(start, QStringLiteral("level")), level);
    EXPECT_EQ(typedNodeByPath<Param>(start, QStringLiteral("group")), group)
        << "the parent itself counts when none of its children has the name";
    EXPECT_EQ(typedNodeByPath<Leaf>(start, QStringLiteral("sibling")), sibling)
        << "a node of a derived class is a match";
}

TEST_F(TypedNodeByPathTest, depthLimitsTheSearchBelowEachAncestor)
{
    ParamLocker locker;
    // The leaf is a child of "deep", itself a child of the group. The default depth stops at the
    // group's children; a depth of 1 takes in their children as well.
    EXPECT_THROW(typedNodeByPath<IntLeaf>(start, QStringLiteral("buried")), HException);
    EXPECT_EQ(typedNodeByPath<IntLeaf>(start, QStringLiteral("buried"), 1), buried);
}

TEST_F(TypedNodeByPathTest, aNodeOfAnotherClassThrowsTheClassOwnException)
{
    ParamLocker locker;
    try {
        typedNodeByPath<RealLeaf>(start, QStringLiteral("sibling"));
        FAIL();
    } catch (const ParamTypeException<RealLeaf> &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("/outer/group/sibling"))) << qPrintable(e.message());
    }
    EXPECT_THROW(typedNodeByPath<RealLeaf>(start, QStringLiteral("sibling")), ParamTypeExceptionBase)
        << "the base catches the failure of every class";
}

TEST_F(TypedNodeByPathTest, aMissingNameThrowsTheLookupExceptionNotTheClassOne)
{
    ParamLocker locker;
    // Handlers are tried in order, so the class-specific one has to stand before the general one.
    try {
        typedNodeByPath<IntLeaf>(start, QStringLiteral("nowhere"));
        FAIL();
    } catch (const NodeError &) {
        FAIL() << "the class-specific exception is only for a node of another class";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
    }
}

// The classes the conversions look up beside the leaf they serve: each is
// found as its class, and a node of that name of another class gives the
// error that names the class looked for.
struct TypedLookupCase
{
    // A bare pointer that the lambdas hold as well: the text must outlive the case.
    const char *name;
    // The functions take and return plain Param pointers, which lets cases for different classes
    // share one array.
    std::function<Param *(Param *)> make;
    std::function<Param *(Param *)> lookUp;
    // Does its own catching, because only code that still knows the class can name its exception
    // type.
    std::function<void(Param *)> lookUpExpectingItsException;
};

// Binds one class to the three actions; afterwards the class lives on only inside the lambdas.
template <typename T>
TypedLookupCase lookupCase(const char *name)
{
    return TypedLookupCase{name, [name](Param *parent) -> Param * { return new T(parent, QLatin1String(name)); },
                           [name](Param *start) -> Param * { return typedNodeByPath<T>(start, QLatin1String(name)); },
                           [name](Param *start) {
                               try {
                                   typedNodeByPath<T>(start, QLatin1String(name));
                                   // Records the failure without ending the test, so the remaining
                                   // cases still run.
                                   ADD_FAILURE()
                                       << "a node of another class was taken for a " << qPrintable(staticTypeName<T>());
                               } catch (const ParamTypeException<T> &e) {
                                   EXPECT_EQ(e.code(), HException::Internal);
                                   EXPECT_TRUE(e.message().contains(staticTypeName<T>())) << qPrintable(e.message());
                                   EXPECT_TRUE(e.message().contains(QLatin1String(name))) << qPrintable(e.message());
                               }
                           }};
}

TEST_F(TypedNodeByPathTest, theConversionsNeighboursAreFoundAsTheirClassOrNamedInTheError)
{
    const TypedLookupCase cases[] = {
        lookupCase<EnumLeaf<FourWayChoiceC>>(kAxisModeName),
        lookupCase<DoubleLeafIota>(kSoundVelocityName),
        lookupCase<EnumLeaf<TwoWayChoiceI>>(kDacUnitsName),
        lookupCase<EnumLeaf<ThreeWayChoiceB>>(kDgsUnitsName),
        lookupCase<CounterHolder>("prefs"),
    };
    ParamLocker locker;
    for (const TypedLookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Made below the group, which makes it a sibling of the node the search starts from.
        Param *made = c.make(group);
        EXPECT_EQ(c.lookUp(start), made);
        // Has to go before the plain node of the same name is made, or the search could still find
        // a node of the right class.
        delete made;
        // Right name, wrong class. It stays in the group for the rest of the test, so two cases
        // sharing a name would meet each other's nodes.
        new Param(group, QLatin1String(c.name));
        c.lookUpExpectingItsException(start);
    }
}

TEST_F(TypedNodeByPathTest, typedChildIsTheNamedChildOfItsClass)
{
    ParamLocker locker;
    EXPECT_EQ(typedChild<IntLeaf>(group, QStringLiteral("sibling")), sibling);
    EXPECT_THROW(typedChild<RealLeaf>(group, QStringLiteral("sibling")), ParamTypeException<RealLeaf>);
    EXPECT_THROW(typedChild<IntLeaf>(group, QStringLiteral("nowhere")), ParamException);
    // The leaf exists one level further down, below the group, and must not be found from here.
    EXPECT_THROW(typedChild<IntLeaf>(outer, QStringLiteral("sibling")), ParamException)
        << "only the node's own children count";
}

} // namespace
