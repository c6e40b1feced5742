/*
 * Checks the tables of enumeration leaves against a parameter tree and against the totals they
 * must add up to. The macro lists are expanded into instanceTables(), which two of the tests walk:
 * one holds each row against the tree, the other needs no tree and only counts types and rows. The
 * last test asks the tree which value a label names when several values share it.
 */
#include "common/enumtypechecks.h"
#include "common/paramtreefixture.h"

#include "param/values/enumleaffamilies.h"

#include <QSet>

#include <vector>

using namespace hmi::param;
using enum_checks::EnumLeafRow;

namespace {

struct InstanceTable
{
    const char *name;
    std::vector<EnumLeafRow> rows;
    size_t expectedRows;
};

// Every table with the number of rows it must have.
const std::vector<InstanceTable> &instanceTables()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays good.
    static const std::vector<InstanceTable> tables = {
        {"enumeration leaves", {QUILLON_ENUM_LEAF_INSTANCES(QUILLON_ENUM_LEAF_ROW, QUILLON_ENUM_LEAF_ROW)}, 31},
        {"inspection", {QUILLON_INSPECTION_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 9},
        {"data view options", {QUILLON_DATA_VIEW_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 9},
        {"scan and layer", {QUILLON_SCAN_LAYER_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 9},
        {"part and view", {QUILLON_PART_VIEW_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 9},
        {"scan and TFM", {QUILLON_SCAN_TFM_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 9},
        {"scan type", {QUILLON_SCAN_TYPE_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 8},
        {"preferences", {QUILLON_PREFERENCE_CHOICES(QUILLON_ENUM_LEAF_ROW)}, 8},
    };
    return tables;
}

using EnumLeafInstancesTest = ParamTreeTest;

TEST_F(EnumLeafInstancesTest, everyRowOfEveryTableIsAFamilyWithItsValueCount)
{
    for (const InstanceTable &table : instanceTables()) {
        SCOPED_TRACE(table.name);
        // A wrong count does not stop the test, so the rows that are there still get checked.
        EXPECT_EQ(table.rows.size(), table.expectedRows);
        for (const EnumLeafRow &row : table.rows)
            enum_checks::expectLeafFamily(root(), row);
    }
}

TEST(EnumLeafInstanceTables, everyEnumerationWithALeafHasOneFamilyAndOnlyTheLanguageAndPaletteAreInTwoTables)
{
    QSet<int> types;
    int rows = 0;
    for (const InstanceTable &table : instanceTables()) {
        for (const EnumLeafRow &row : table.rows) {
            types.insert(row.typeId);
            ++rows;
        }
    }
    // The expected counts add up to 31 + 5 * 9 + 2 * 8 = 92 rows. The set drops repeated ids, so
    // 90 types mean exactly two rows repeat a type.
    EXPECT_EQ(types.size(), 90);
    EXPECT_EQ(rows, 92);
}

TEST_F(EnumLeafInstancesTest, sharedLabelsSetTheLaterValue)
{
    struct Case
    {
        EnumLeafRow row;
        int labelIndex;
        int value;
    };
    // The row macro supplies its own trailing comma, so none stands before the label index.
    // SevenWayChoiceC has one label at 1 and 6, so index 1 must give 6.
    const Case cases[] = {
        {QUILLON_ENUM_LEAF_ROW(SevenWayChoiceC, 7) 1, 6},      {QUILLON_ENUM_LEAF_ROW(ElevenWayChoice, 11) 8, 9},
        {QUILLON_ENUM_LEAF_ROW(ThirtyFourWayChoice, 34) 2, 7}, {QUILLON_ENUM_LEAF_ROW(ThirtyFourWayChoice, 34) 4, 17},
        {QUILLON_ENUM_LEAF_ROW(ThirtyFourWayChoice, 34) 9, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(enum_checks::valueNamedBy(root(), c.row, c.labelIndex), c.value) << c.row.name << " " << c.labelIndex;
}

} // namespace
