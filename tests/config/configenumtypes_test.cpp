/*
 * Checks the configuration's enumerations at three levels: their registration and labels, their
 * form in a data stream, and the leaves that hold their values in a parameter tree. The first two
 * and the computed leaf's type path need no tree, while the value counts of the leaves are checked
 * under the fixture's root. The shared helpers do the checking, and the tests supply the types and
 * the expected number of values.
 */
#include "config/configenumtypes.h"

#include "common/enumtypechecks.h"
#include "common/paramtreefixture.h"
#include "param/values/computedleaf.h"

#include <vector>

using namespace hmi::param;
using enum_checks::expectLeafOverType;

namespace {

TEST(ConfigEnumTypes, everyTypeIsRegisteredUnderBothNamesWithDistinctLabels)
{
    // A type that gains or loses a value needs its count changed here and, if it has a leaf, in
    // the leaf test below.
    const std::vector<enum_checks::EnumTypeRow> rows = {
        QUILLON_ENUM_TYPE_ROW(FourWayChoiceH, 4),  QUILLON_ENUM_TYPE_ROW(ThreeWayChoiceG, 3),
        QUILLON_ENUM_TYPE_ROW(TwoWayChoiceW, 2),   QUILLON_ENUM_TYPE_ROW(ThreeWayChoiceD, 3),
        QUILLON_ENUM_TYPE_ROW(RegisteredTypeC, 13), QUILLON_ENUM_TYPE_ROW(FourWayChoiceB, 4),
        QUILLON_ENUM_TYPE_ROW(FourWayChoiceA, 4),  QUILLON_ENUM_TYPE_ROW(TwoWayChoiceB, 2),
        QUILLON_ENUM_TYPE_ROW(RegisteredTypeA, 4), QUILLON_ENUM_TYPE_ROW(RegisteredTypeB, 5),
        QUILLON_ENUM_TYPE_ROW(RegisteredTypeD, 3), QUILLON_ENUM_TYPE_ROW(TwoWayChoiceC, 2),
        QUILLON_ENUM_TYPE_ROW(RegisteredTypeE, 4), QUILLON_ENUM_TYPE_ROW(TwoWayChoiceA, 2),
        QUILLON_ENUM_TYPE_ROW(SevenWayChoiceA, 7),
    };
    for (const enum_checks::EnumTypeRow &row : rows) {
        enum_checks::expectRegistered(row);
        enum_checks::expectDistinctLabelsBut(row, 0);
    }
}

TEST(ConfigEnumTypes, aValueStreamsAsOneQint32)
{
    enum_checks::expectStreamsAsOneQint32<RegisteredTypeC>();
}

using ConfigEnumLeaves = ParamTreeTest;

TEST_F(ConfigEnumLeaves, everyTypeWithALeafHasItsValueCount)
{
    // Ten of the fifteen types above; the five named RegisteredType are not among them.
    expectLeafOverType<FourWayChoiceH>(root(), 4);
    expectLeafOverType<ThreeWayChoiceG>(root(), 3);
    expectLeafOverType<TwoWayChoiceW>(root(), 2);
    expectLeafOverType<ThreeWayChoiceD>(root(), 3);
    expectLeafOverType<FourWayChoiceB>(root(), 4);
    expectLeafOverType<FourWayChoiceA>(root(), 4);
    expectLeafOverType<TwoWayChoiceB>(root(), 2);
    expectLeafOverType<TwoWayChoiceC>(root(), 2);
    expectLeafOverType<TwoWayChoiceA>(root(), 2);
    expectLeafOverType<SevenWayChoiceA>(root(), 7);
}

TEST(ConfigEnumLeafTypes, theStateOfAConfigurationHasAComputedLeaf)
{
    // The computed leaf's path is the path of the plain leaf with its own part added in brackets.
    EXPECT_EQ(ComputedLeaf<ThreeWayChoiceD>::typePath(),
              EnumLeaf<ThreeWayChoiceD>::typePath() + QStringLiteral("[param::ComputedLeaf<ThreeWayChoiceD>]"));
}

} // namespace
