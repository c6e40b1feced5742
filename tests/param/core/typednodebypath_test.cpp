#include "param/core/typednodebypath.h"

#include "support/hexception.h"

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
    EXPECT_EQ(typedNodeByPath<RealLeaf>(start, QStringLiteral("level")), level);
    EXPECT_EQ(typedNodeByPath<Param>(start, QStringLiteral("group")), group)
        << "the parent itself counts when none of its children has the name";
    EXPECT_EQ(typedNodeByPath<Leaf>(start, QStringLiteral("sibling")), sibling)
        << "a node of a derived class is a match";
}

TEST_F(TypedNodeByPathTest, depthLimitsTheSearchBelowEachAncestor)
{
    ParamLocker locker;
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
        EXPECT_TRUE(e.message().contains(QStringLiteral("/outer/group/sibling")))
            << qPrintable(e.message());
    }
    EXPECT_THROW(typedNodeByPath<RealLeaf>(start, QStringLiteral("sibling")), NodeError);
}

TEST_F(TypedNodeByPathTest, aMissingNameThrowsTheLookupExceptionNotTheClassOne)
{
    ParamLocker locker;
    try {
        typedNodeByPath<IntLeaf>(start, QStringLiteral("nowhere"));
        FAIL();
    } catch (const NodeError &) {
        FAIL() << "the class-specific exception is only for a node of another class";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
    }
}

} // namespace
