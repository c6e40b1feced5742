/*
 * Checks the view enum types in the type registry and as parameter leaves. The plain tests need
 * only the registered types and labels, while those on ViewEnumLeaves build leaves in a parameter
 * tree. Value counts appear both in the registration rows and in the leaf test, so a new enum
 * value changes both.
 */
#include "views/viewenumtypes.h"

#include "common/enumtypechecks.h"
#include "common/paramtreefixture.h"
#include "param/values/computedleaf.h"

#include <vector>

using namespace hmi::param;
using enum_checks::expectLeafOverType;
using enum_checks::valueNamedBy;

namespace {

// The type must be registered, since the pointer to its labels is dereferenced unchecked.
const QStringList &labelsOf(int typeId)
{
    return *EnumTypeRegistry::labels(typeId);
}

TEST(ViewEnumTypes, everyTypeIsRegisteredUnderBothNamesWithItsLabels)
{
    const std::vector<enum_checks::EnumTypeRow> rows = {
        QUILLON_ENUM_TYPE_ROW(EightWayChoiceC, 8), QUILLON_ENUM_TYPE_ROW(FiveWayChoiceH, 5),
        QUILLON_ENUM_TYPE_ROW(FourWayChoiceL, 4),  QUILLON_ENUM_TYPE_ROW(ThreeWayChoiceU, 3),
        QUILLON_ENUM_TYPE_ROW(ThirtyFourWayChoice, 34),
    };
    for (const enum_checks::EnumTypeRow &row : rows) {
        enum_checks::expectRegistered(row);
        // The allowance of 2 matches the repeated labels of values 7 and 17; the other types get
        // none.
        enum_checks::expectDistinctLabelsBut(row, row.typeId == qMetaTypeId<ThirtyFourWayChoice>() ? 2 : 0);
    }
}

TEST(ViewEnumTypes, theKindOfA2DViewStreamsAsOneQint32)
{
    enum_checks::expectStreamsAsOneQint32<ThirtyFourWayChoice>();
}

// Positions in the label lists are enum values. The inequality keeps the two pairs from merging
// into one label.
TEST(ViewEnumTypes, viewKindsShareTheirTwoPairsOfLabelsAndTwoOrientationLabels)
{
    const QStringList &kinds = labelsOf(qMetaTypeId<ThirtyFourWayChoice>());
    const QStringList &orientations = labelsOf(qMetaTypeId<FourWayChoiceL>());
    EXPECT_EQ(kinds.at(2), kinds.at(7));
    EXPECT_EQ(kinds.at(4), kinds.at(17));
    EXPECT_NE(kinds.at(2), kinds.at(4));
    EXPECT_EQ(kinds.at(9), orientations.at(0));
    EXPECT_EQ(kinds.at(10), orientations.at(2));
}

using ViewEnumLeaves = ParamTreeTest;

TEST_F(ViewEnumLeaves, everyTypeHasALeafWithItsValueCount)
{
    expectLeafOverType<EightWayChoiceC>(root(), 8);
    expectLeafOverType<FiveWayChoiceH>(root(), 5);
    expectLeafOverType<FourWayChoiceL>(root(), 4);
    expectLeafOverType<ThreeWayChoiceU>(root(), 3);
    expectLeafOverType<ThirtyFourWayChoice>(root(), 34);
}

// Setting by label is ambiguous for a shared one: the label of 2 gives 7 and that of 4 gives 17.
// Value 9 shares its label only with another type, so it comes back unchanged.
TEST_F(ViewEnumLeaves, aSharedViewKindLabelSetsTheLaterKind)
{
    EXPECT_EQ(valueNamedBy<ThirtyFourWayChoice>(root(), 2), ThirtyFourWayChoice(7));
    EXPECT_EQ(valueNamedBy<ThirtyFourWayChoice>(root(), 4), ThirtyFourWayChoice(17));
    EXPECT_EQ(valueNamedBy<ThirtyFourWayChoice>(root(), 9), ThirtyFourWayChoice(9));
}

TEST(ViewEnumLeafTypes, theKindOfViewStructureHasAComputedLeaf)
{
    EXPECT_EQ(ComputedLeaf<ThreeWayChoiceU>::typePath(),
              EnumLeaf<ThreeWayChoiceU>::typePath() + QStringLiteral("[param::ComputedLeaf<ThreeWayChoiceU>]"));
}

} // namespace
