/*
 * Checks a computed leaf that can own a companion child showing the same value. DoublingLeaf
 * depends on an input leaf: a change of the input marks it and its companion dirty, and the next
 * read computes anew. The companion, when asked for, comes before the trigger among the children
 * and is its own traits, which ends the chain there.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/values/computedchildleaf.h"
#include "param/values/leafcompanion.h"

using namespace hmi::param;
using testing_leaves::IntLeaf;

namespace {

// Twice its input.
class DoublingLeaf : public ComputedChildLeaf
{
public:
    DoublingLeaf(Param *parent, const QString &name, IntLeaf *input, bool ownTraits)
        : ComputedChildLeaf(parent, name, ownTraits)
        , m_input(input)
    {
        // Registers the input, so that its changes invalidate this leaf; recompute alone would not
        // notice them.
        addDependency(input);
    }

protected:
    bool recompute() override
    {
        setComputedValue(unsigned(2 * m_input->value()));
        return true;
    }

private:
    IntLeaf *m_input;
};

class ComputedChildLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        input = new IntLeaf(root(), QStringLiteral("input"), 1);
    }

    IntLeaf *input = nullptr;
};

TEST_F(ComputedChildLeafTest, ownTraitsPutTheCompanionBeforeTheTrigger)
{
    ParamLocker locker;
    // Lives on the stack under root(). Declared after the locker, it is destroyed before the
    // transaction ends and before the tree goes.
    DoublingLeaf leaf(root(), QStringLiteral("twice"), input, true);
    ASSERT_EQ(leaf.childCount(), 2);
    EXPECT_EQ(leaf.children().at(0), leaf.traits());
    EXPECT_EQ(leaf.children().at(1), leaf.trigger());
    Leaf *companion = leaf.traits();
    ASSERT_EQ(companion->childCount(), 1) << "only its own trigger";
    EXPECT_EQ(companion->traits(), companion);

    DoublingLeaf bare(root(), QStringLiteral("bare"), input, false);
    EXPECT_EQ(bare.childCount(), 1);
    EXPECT_EQ(bare.traits(), &bare);
}

TEST_F(ComputedChildLeafTest, companionShowsTheComputedValueAfterAnInputChange)
{
    ParamLocker locker;
    DoublingLeaf leaf(root(), QStringLiteral("twice"), input, true);
    // The cast holds because the leaf was built with own traits; without them traits() returns the
    // leaf itself.
    auto *companion = static_cast<LeafCompanion<ComputedChildLeaf> *>(leaf.traits());
    EXPECT_EQ(companion->value(), 2u);
    input->setValue(5);
    EXPECT_TRUE(companion->isDirty());
    // Computed by this read: 2 times 5.
    EXPECT_EQ(companion->value(), 10u);
}

} // namespace
