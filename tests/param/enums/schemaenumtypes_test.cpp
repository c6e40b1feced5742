/*
 * Checks the enumeration types of the parameter schema: their registration, labels and streaming,
 * and the leaves built on them. The type checks run over a table through the enum_checks helpers,
 * while the leaf test uses the tree that ParamTreeTest provides. Labels and allowed values are
 * looked at separately, since a type can have more labels than its leaf has values.
 */
#include "param/enums/schemaenumtypes.h"

#include "common/enumtypechecks.h"
#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "param/enums/enumleafinstances.h"
#include "param/values/computedleaf.h"

#include <vector>

using namespace hmi::param;

namespace {

const QStringList &schemaLabelsOf(int typeId)
{
    // Gives the registry's own list, not a copy. The pointer is followed unchecked, so the id has
    // to be that of a registered type.
    return *EnumTypeRegistry::labels(typeId);
}

TEST(SchemaEnumTypes, everyTypeIsRegisteredUnderBothNamesWithItsLabels)
{
    struct Row
    {
        enum_checks::EnumTypeRow type;
        // How many pairs of values have the same label; 0 demands that the labels all differ.
        int sharedPairs;
    };
    const std::vector<Row> rows = {
        {QUILLON_ENUM_TYPE_ROW(FourWayChoiceH, 4), 0},       {QUILLON_ENUM_TYPE_ROW(ThreeWayChoiceG, 3), 0},
        {QUILLON_ENUM_TYPE_ROW(TwoWayChoiceW, 2), 0},        {QUILLON_ENUM_TYPE_ROW(ThreeWayChoiceD, 3), 0},
        {QUILLON_ENUM_TYPE_ROW(RegisteredTypeC, 13), 0},     {QUILLON_ENUM_TYPE_ROW(FourWayChoiceB, 4), 0},
        {QUILLON_ENUM_TYPE_ROW(FourWayChoiceA, 4), 0},       {QUILLON_ENUM_TYPE_ROW(TwoWayChoiceB, 2), 0},
        {QUILLON_ENUM_TYPE_ROW(RegisteredTypeA, 4), 0},      {QUILLON_ENUM_TYPE_ROW(RegisteredTypeB, 5), 0},
        {QUILLON_ENUM_TYPE_ROW(RegisteredTypeD, 3), 0},      {QUILLON_ENUM_TYPE_ROW(TwoWayChoiceC, 2), 0},
        {QUILLON_ENUM_TYPE_ROW(RegisteredTypeE, 4), 0},      {QUILLON_ENUM_TYPE_ROW(TwoWayChoiceA, 2), 0},
        {QUILLON_ENUM_TYPE_ROW(SevenWayChoiceA, 7), 0},      {QUILLON_ENUM_TYPE_ROW(FourWayChoiceM, 5), 0},
        {QUILLON_ENUM_TYPE_ROW(EightWayChoiceC, 8), 0},      {QUILLON_ENUM_TYPE_ROW(FiveWayChoiceH, 5), 0},
        {QUILLON_ENUM_TYPE_ROW(FourWayChoiceL, 4), 0},       {QUILLON_ENUM_TYPE_ROW(ThreeWayChoiceU, 3), 0},
        {QUILLON_ENUM_TYPE_ROW(ThirtyFourWayChoice, 34), 2},
    };
    for (const Row &row : rows) {
        enum_checks::expectRegistered(row.type);
        enum_checks::expectDistinctLabelsBut(row.type, row.sharedPairs);
        enum_checks::expectStreamsAsOneQint32(row.type.typeId);
    }
}

TEST(SchemaEnumTypes, viewKindsShareTheirTwoPairsOfLabelsAndTwoOrientationLabels)
{
    const QStringList &kinds = schemaLabelsOf(qMetaTypeId<ThirtyFourWayChoice>());
    const QStringList &orientations = schemaLabelsOf(qMetaTypeId<FourWayChoiceL>());
    EXPECT_EQ(kinds.at(2), kinds.at(7));
    EXPECT_EQ(kinds.at(4), kinds.at(17));
    // Keeps the two pairs apart; one label for all four values would pass the lines above.
    EXPECT_NE(kinds.at(2), kinds.at(4));
    // View kind 9 goes with orientation 0 but 10 goes with 2, so no fixed offset leads from one
    // type to the other.
    EXPECT_EQ(kinds.at(9), orientations.at(0));
    EXPECT_EQ(kinds.at(10), orientations.at(2));
}

using SchemaEnumLeaves = ParamTreeTest;

TEST_F(SchemaEnumLeaves, theFourWayChoiceLeafAllowsFourValuesAndTheFifthLabelOnlyNamesARegistryValue)
{
    EnumValue beyond;
    // The leaf's values are 0 to 3; 4 is one past them but still has a registered label.
    beyond.fromVariant(QVariant::fromValue(FourWayChoiceM(4)));
    EXPECT_TRUE(beyond.isValid());
    const QString fifth = schemaLabelsOf(qMetaTypeId<FourWayChoiceM>()).at(4);
    EXPECT_EQ(beyond.label(), fifth);

    EnumLeaf<FourWayChoiceM> *leaf = nullptr;
    {
        // The block ends the transaction that creates the leaf before the checks begin.
        ParamLocker locker;
        leaf = new EnumLeaf<FourWayChoiceM>(root(), QStringLiteral("mode"));
    }
    EXPECT_EQ(leaf->allowedValues(false).size(), 4);
    // The fifth label is known to the registry but not allowed by the leaf, so it is refused with
    // one logged error that quotes it, and the value stays 0.
    EXPECT_FALSE(leaf->setFromName(fifth));
    const QStringList logged = takeLoggedErrors();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains(fifth)) << qPrintable(logged.first());
    EXPECT_EQ(leaf->value(), FourWayChoiceM(0));
}

TEST(SchemaEnumLeafTypes, theStateOfAConfigurationAndTheKindOfViewStructureHaveComputedLeaves)
{
    EXPECT_EQ(ComputedLeaf<ThreeWayChoiceD>::typePath(),
              EnumLeaf<ThreeWayChoiceD>::typePath() + QStringLiteral("[param::ComputedLeaf<ThreeWayChoiceD>]"));
    EXPECT_EQ(ComputedLeaf<ThreeWayChoiceU>::typePath(),
              EnumLeaf<ThreeWayChoiceU>::typePath() + QStringLiteral("[param::ComputedLeaf<ThreeWayChoiceU>]"));
}

} // namespace
