#include "common/paramtreefixture.h"

#include "param/core/nodeset.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using namespace hmi::param;

namespace {

std::vector<Param *> membersOf(const NodeSet &set)
{
    return std::vector<Param *>(set.begin(), set.end());
}

// The order the set promises: insertion, a removed member's place taken by
// the last one.
void removeFromModel(std::vector<Param *> &model, Param *node)
{
    const auto found = std::find(model.begin(), model.end(), node);
    if (found == model.end())
        return;
    *found = model.back();
    model.pop_back();
}

class NodeSetTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        for (int i = 0; i < 600; ++i)
            nodes.push_back(std::make_unique<Param>(nullptr, QStringLiteral("n%1").arg(i)));
    }
    void TearDown() override
    {
        nodes.clear();
        ParamTreeTest::TearDown();
    }

    Param *node(std::size_t i) const { return nodes[i].get(); }

    std::vector<std::unique_ptr<Param>> nodes;
};

// Phases that favour insertion, then removal, then insertion again carry the
// set across the size at which it builds its index, through the index's
// growth, its shrinking and its release, with members of the whole pool and
// non-members looked up after every step.
TEST_F(NodeSetTest, agreesWithAModelThroughGrowingAndShrinkingRuns)
{
    struct Phase
    {
        int steps;
        unsigned insertPercent;
        std::size_t pool;
    };
    const Phase phases[] = {{40, 60, 30},  {3000, 80, 600}, {3000, 15, 600},
                            {600, 70, 40}, {400, 0, 40},    {2000, 75, 600}};
    NodeSet set;
    std::vector<Param *> model;
    std::mt19937 random(23);
    int step = 0;
    for (const Phase &phase : phases) {
        for (int i = 0; i < phase.steps; ++i, ++step) {
            Param *picked = node(random() % phase.pool);
            const bool member = std::find(model.begin(), model.end(), picked) != model.end();
            if (random() % 100 < phase.insertPercent) {
                ASSERT_EQ(set.insert(picked), !member) << "step " << step;
                if (!member)
                    model.push_back(picked);
            } else {
                ASSERT_EQ(set.remove(picked), member) << "step " << step;
                removeFromModel(model, picked);
            }
            ASSERT_EQ(membersOf(set), model) << "step " << step;
            ASSERT_EQ(set.size(), int(model.size()));
            ASSERT_EQ(set.isEmpty(), model.empty());
            for (const auto &each : nodes) {
                const bool expected = std::find(model.begin(), model.end(), each.get()) != model.end();
                ASSERT_EQ(set.contains(each.get()), expected) << "step " << step;
            }
        }
    }
}

// Emptying from either end, as destruction does, and clearing: the set is
// empty, and the same nodes go in again.
TEST_F(NodeSetTest, emptiesFromEitherEndAndRefills)
{
    const std::size_t sizes[] = {1, NodeSet::kIndexedSize - 1, NodeSet::kIndexedSize, 500};
    for (const std::size_t size : sizes) {
        for (const bool fromLast : {true, false}) {
            NodeSet set;
            for (std::size_t i = 0; i < size; ++i)
                ASSERT_TRUE(set.insert(node(i)));
            while (!set.isEmpty()) {
                Param *leaving = fromLast ? set.last() : *set.begin();
                ASSERT_TRUE(set.remove(leaving)) << size;
                ASSERT_FALSE(set.contains(leaving)) << size;
            }
            for (std::size_t i = 0; i < size; ++i)
                ASSERT_TRUE(set.insert(node(i))) << size;
            set.clear();
            EXPECT_TRUE(set.isEmpty());
            EXPECT_FALSE(set.contains(node(0)));
            EXPECT_TRUE(set.insert(node(0)));
        }
    }
}

// A copy, indexed or not, keeps its members while the original changes, and
// compares as a QSet of the same nodes.
TEST_F(NodeSetTest, copiesAreIndependentAndCompareAsSets)
{
    for (const std::size_t size : {std::size_t(3), std::size_t(100)}) {
        NodeSet set;
        QSet<Param *> expected;
        for (std::size_t i = 0; i < size; ++i) {
            set.insert(node(i));
            expected.insert(node(i));
        }
        const NodeSet copy(set);
        NodeSet assigned;
        assigned.insert(node(599));
        assigned = set;
        set.remove(node(1));
        set.insert(node(598));
        for (const NodeSet *kept : {&copy, static_cast<const NodeSet *>(&assigned)}) {
            EXPECT_EQ(*kept, expected) << size;
            EXPECT_TRUE(kept->contains(node(1))) << size;
            EXPECT_FALSE(kept->contains(node(598))) << size;
            EXPECT_FALSE(kept->contains(node(599))) << size;
        }
        const QSet<Param *> converted = set;
        EXPECT_EQ(converted.size(), set.size());
        EXPECT_TRUE(set != expected);
        expected.remove(node(1));
        expected.insert(node(598));
        EXPECT_TRUE(set == expected);
    }
}

} // namespace
