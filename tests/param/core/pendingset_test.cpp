#include "common/paramtreefixture.h"

#include "param/core/pendingset.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using namespace hmi::param;

namespace {

// The set's slots, empty ones left out: the members in marking order.
std::vector<Param *> membersInOrder(const PendingSet &set)
{
    std::vector<Param *> members;
    for (int slot = 0; slot < set.slotCount(); ++slot) {
        if (Param *node = set.at(slot))
            members.push_back(node);
    }
    return members;
}

// A node's slot stays in its record after it leaves the set; emptying the set
// visits no member. Runs of insertions, removals, moves and clears in random
// order leave stale slots that point at slots of other members and beyond the
// end, and grow the slots several times.
TEST_F(ParamTreeTest, pendingSetAgreesWithAnOrderedListOverARandomRun)
{
    std::vector<std::unique_ptr<Param>> nodes;
    for (int i = 0; i < 300; ++i)
        nodes.push_back(std::make_unique<Param>(nullptr, QStringLiteral("n%1").arg(i)));
    PendingSet set;
    std::vector<Param *> model;
    std::mt19937 random(11);
    for (int step = 0; step < 20000; ++step) {
        Param *node = nodes[random() % nodes.size()].get();
        const bool member = std::find(model.begin(), model.end(), node) != model.end();
        switch (random() % 16) {
        case 0:
        case 1:
        case 2:
            EXPECT_EQ(set.remove(node), member) << "step " << step;
            model.erase(std::remove(model.begin(), model.end(), node), model.end());
            break;
        case 3:
            set.moveToEnd(node);
            if (member) {
                model.erase(std::remove(model.begin(), model.end(), node), model.end());
                model.push_back(node);
            }
            break;
        case 4:
            if (random() % 40 == 0) {
                set.clear();
                model.clear();
            }
            break;
        default:
            EXPECT_EQ(set.insert(node), !member) << "step " << step;
            if (!member)
                model.push_back(node);
            break;
        }
        ASSERT_EQ(membersInOrder(set), model) << "step " << step;
        ASSERT_EQ(set.isEmpty(), model.empty()) << "step " << step;
        for (const auto &each : nodes) {
            const bool expected = std::find(model.begin(), model.end(), each.get()) != model.end();
            ASSERT_EQ(set.contains(each.get()), expected) << "step " << step;
            if (expected) {
                ASSERT_EQ(set.at(set.slotOf(each.get())), each.get()) << "step " << step;
            }
        }
    }
}

} // namespace
