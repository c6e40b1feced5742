/*
 * Checks a computed node that holds a set of elements: with nothing to compute it, it reads as the
 * empty set, and its type path extends that of the computed node.
 */
#include "config/tfm/groupnodetypem.h"

#include "common/groupnodeholdercheck.h"

namespace {

const QString &elementSelectionBasePath()
{
    return hmi::param::typePath<hmi::param::ComputedParam, hmi::param::Param>();
}

TEST_F(GroupNodeHolderTest, anElementSelectionNobodyComputesReadsAsNoElementOnEveryRead)
{
    // First and last place of the active set; with two elements and a distance of 1, no part of
    // this set looks like the default.
    TfmElementSet::ActiveSet active;
    active.set(0);
    active.set(TfmElementSet::maximumElements - 1);
    const TfmElementSet chosen({TfmElement{{0.0, 0.0}, {0.6, 0.0}, 0, 0}, TfmElement{{0.6, 0.0}, {1.2, 0.0}, 1, 1}},
                               active, 1);
    expectDefaultAfterEveryCompute<GroupNodeTypeM>(chosen, [](const TfmElementSet &set) {
        return set.elements().isEmpty() && set.active().none() && set.maximumPairDistance() == 0;
    });
}

TEST(GroupNodeTypeM, itsTypePathIsTheComputedNodePathWithItsOwnName)
{
    EXPECT_EQ(GroupNodeTypeM::typePath(), elementSelectionBasePath() + QStringLiteral("[GroupNodeTypeM]"));
}

} // namespace
