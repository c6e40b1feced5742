// The data mapping record: zero until the display reset, the reset values
// with the view's keys, the axis accessors by selector, and the cells of an
// axis (the margin of half a cell beyond either end, the cell of a
// position, the cell count of the axis that the encoded axes select).
#include "views/framework/datamapping.h"
#include "views/framework/mappingconstants.h"

#include <limits>

namespace datamappingtest {

using namespace mappingconstants;

// A default-constructed record is checked first, then the same record is dirtied and reset. The
// counts show why both halves are needed: beamCount is 0 when fresh and 1 after the reset, so a
// mapping that was never reset can be told from one that was.
TEST(DataMappingTest, aFreshRecordIsZeroAndTheResetGivesTheDisplayDefaultsWithTheKeys)
{
    DataMapping mapping;
    EXPECT_EQ(mapping.beamCount, 0u);
    EXPECT_EQ(mapping.levelFullScale, 0);
    EXPECT_EQ(mapping.axisFlag, 0);
    EXPECT_EQ(mapping.sampleEnd, 0.0f);
    EXPECT_EQ(mapping.scanAxisStep, 0.0);

    // These members get values that differ from the reset ones, so the checks below show that the
    // reset overwrites them. A reset that skipped a member still at its initial value could pass
    // unnoticed.
    mapping.beamAngles = {0.1f, 0.2f};
    mapping.beamAngleValues = {10.0f, 20.0f};
    mapping.sourceKind = 3;
    mapping.firstFrameIndex = 8;
    mapping.resetToDefaults(QStringLiteral("file 1"), QStringLiteral("scan 2"), QStringLiteral("view 3"));
    EXPECT_TRUE(mapping.beamAngles.isEmpty());
    EXPECT_TRUE(mapping.beamAngleValues.isEmpty());
    EXPECT_EQ(mapping.sampleStart, 0.0f);
    EXPECT_EQ(mapping.sampleEnd, 1.0f);
    EXPECT_EQ(mapping.indexAxisDivisor, indexAxisDefault);
    for (quint32 count :
         {mapping.beamCount, mapping.sampleCount, mapping.indexAxisCount, mapping.positionCount, mapping.frameCount})
        EXPECT_EQ(count, 1u);
    EXPECT_EQ(mapping.rectified, 1);
    EXPECT_EQ(mapping.levelFullScale, 16377);
    EXPECT_EQ(mapping.globalDisplayOption, 0);
    EXPECT_EQ(mapping.scanDisplayOption, 2);
    EXPECT_EQ(mapping.encodedAxisCount, 0u);
    // With a flag of -1 and no encoded axis, cellCount() works on the scan axis after a reset,
    // since it takes the index axis for two encoded axes with a flag of 0.
    EXPECT_EQ(mapping.axisFlag, -1);
    EXPECT_EQ(mapping.firstFrameIndex, 0);
    EXPECT_EQ(mapping.scanAxisStart, 0.0);
    EXPECT_EQ(mapping.indexAxisStart, 0.0);
    for (double value : {mapping.scanAxisEnd, mapping.indexAxisEnd, mapping.scanAxisStep, mapping.indexAxisStep})
        EXPECT_EQ(value, indexAxisDefault);
    EXPECT_EQ(mapping.indexAxisPosition, indexPositionDefault);
    EXPECT_EQ(mapping.scanAxisPosition, scanPositionDefault);
    EXPECT_EQ(mapping.thirdPosition, thirdPositionDefault);
    EXPECT_EQ(mapping.sourceKind, 0);
    EXPECT_EQ(mapping.fileKey, QStringLiteral("file 1"));
    EXPECT_EQ(mapping.scanKey, QStringLiteral("scan 2"));
    EXPECT_EQ(mapping.viewKey, QStringLiteral("view 3"));
}

// Scan values are positive and index values negative, and they differ from member to member, so an
// accessor that reads the wrong axis or the wrong member returns a number that no other check
// would accept.
TEST(DataMappingTest, theAccessorsReadTheScanAxisForSelectorZeroAndTheIndexAxisForAnyOther)
{
    DataMapping mapping;
    mapping.scanAxisStart = 1.0;
    mapping.scanAxisEnd = 2.0;
    mapping.scanAxisStep = 3.0;
    mapping.scanAxisPosition = 4.0;
    mapping.frameCount = 5;
    mapping.indexAxisStart = -1.0;
    mapping.indexAxisEnd = -2.0;
    mapping.indexAxisStep = -3.0;
    mapping.indexAxisPosition = -4.0;
    mapping.indexAxisCount = 50;
    EXPECT_EQ(mapping.axisStart(DataMapping::ScanAxis), 1.0);
    EXPECT_EQ(mapping.axisEnd(DataMapping::ScanAxis), 2.0);
    EXPECT_EQ(mapping.axisStep(DataMapping::ScanAxis), 3.0);
    EXPECT_EQ(mapping.axisPosition(DataMapping::ScanAxis), 4.0);
    EXPECT_EQ(mapping.extent(DataMapping::ScanAxis), 5u);
    // Selectors 2 and -1 name no axis, yet they read the index axis just as IndexAxis does. An
    // invalid selector is therefore not reported; it silently yields index values.
    for (int axis : {int(DataMapping::IndexAxis), 2, -1}) {
        EXPECT_EQ(mapping.axisStart(axis), -1.0) << axis;
        EXPECT_EQ(mapping.axisEnd(axis), -2.0) << axis;
        EXPECT_EQ(mapping.axisStep(axis), -3.0) << axis;
        EXPECT_EQ(mapping.axisPosition(axis), -4.0) << axis;
        EXPECT_EQ(mapping.extent(axis), 50u) << axis;
    }
}

// The axis is half-open: the lower margin belongs to it and the upper one does not, so 9.0 is
// inside and 21.0 outside. A cell is the distance from the lower margin divided by the step, cut
// to an int: 15.5 gives (15.5 - 9) / 2 = 3.25, cell 3.
TEST(DataMappingTest, anAxisReachesHalfACellBeyondEitherEndAndACellIsCountedFromItsMargin)
{
    struct Case
    {
        double p;
        bool within;
        int cell;
    } cases[] = {
        // The axis from 10 to 20 in steps of 2: its cells are centred on 10,
        // 12, ... 20 and reach 9 to 21.
        {9.0, true, 0},
        {10.0, true, 0},
        {10.99, true, 0},
        {11.0, true, 1},
        {15.5, true, 3},
        {20.0, true, 5},
        {20.99, true, 5},
        {21.0, false, 6},
        {8.99, false, 0},
        // Truncated toward zero: a position more than a cell before the
        // margin is in cell -1.
        {6.5, false, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isWithinAxis(c.p, 10.0, 20.0, 2.0), c.within) << c.p;
        // The cell function receives no end and does not check the range. 21.0 gives cell 6
        // although the last cell is 5, and 8.99 gives cell 0 although it lies before the axis,
        // since -0.005 truncates to 0. Code that needs a valid cell has to ask isWithinAxis as
        // well.
        EXPECT_EQ(cellIndexOf(c.p, 10.0, 2.0), c.cell) << c.p;
    }
}

// A quotient that is not a number (0 / 0), is infinite (1 / 0) or exceeds an int (1e12) must be
// caught before the conversion, which C++ leaves undefined for such values. The -1 returned here
// is also the cell of a position between one and two cells before the margin, so it does not tell
// the two apart.
TEST(DataMappingTest, aStepThatGivesNoCellGivesCellMinusOneAndNoCellCount)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(cellIndexOf(5.0, 5.0, 0.0), -1);
    EXPECT_EQ(cellIndexOf(6.0, 5.0, 0.0), -1);
    EXPECT_EQ(cellIndexOf(1e12, 0.0, 1.0), -1);
    EXPECT_EQ(cellIndexOf(infinity, 0.0, 1.0), -1);
    // A step of 0 leaves no margin, so the range shrinks to the bare axis: the start 5.0 still
    // belongs to it and the end 6.0 does not.
    EXPECT_TRUE(isWithinAxis(5.0, 5.0, 6.0, 0.0));
    EXPECT_FALSE(isWithinAxis(6.0, 5.0, 6.0, 0.0));

    DataMapping mapping;
    mapping.scanAxisStart = 0.0;
    mapping.scanAxisEnd = 10.0;
    mapping.scanAxisStep = 0.0;
    EXPECT_EQ(mapping.cellCount(), 0);
    mapping.scanAxisEnd = 0.0;
    EXPECT_EQ(mapping.cellCount(), 0);
}

// The two axes have different counts, 11 and 4, so the result tells which one was counted. Of the
// rows, {2, 0} alone selects the index axis; a flag of -1 counts the scan axis just as 1 does.
TEST(DataMappingTest, cellCountCountsTheIndexAxisOnlyWhenBothAxesAreEncodedAndTheFlagIsZero)
{
    struct Case
    {
        quint32 encodedAxisCount;
        qint16 axisFlag;
        int cells;
    } cases[] = {{0, 0, 11}, {1, 0, 11}, {2, 0, 4}, {2, 1, 11}, {2, -1, 11}};
    for (const auto &c : cases) {
        // Each row starts from a new record, whose scan axis start of 0 is relied on below.
        DataMapping mapping;
        // The scan axis from 0 to 10 in steps of 1, both ends inclusive.
        mapping.scanAxisEnd = 10.0;
        mapping.scanAxisStep = 1.0;
        // 3.4 steps round to 3: four cells.
        mapping.indexAxisStart = 1.0;
        mapping.indexAxisEnd = 1.0 + 3.4 * 0.25;
        mapping.indexAxisStep = 0.25;
        mapping.encodedAxisCount = c.encodedAxisCount;
        mapping.axisFlag = c.axisFlag;
        EXPECT_EQ(mapping.cellCount(), c.cells) << c.encodedAxisCount << " " << c.axisFlag;
    }
}

TEST(DataMappingTest, cellCountIsZeroForEveryAxisThatGivesNoWholeNonNegativeCount)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *what;
        quint32 encodedAxisCount;
        qint16 axisFlag;
        double start;
        double end;
        double step;
        int cells;
    };
    // The count is the steps from start to end plus an addend, cut to an int, and anything
    // negative or unusable becomes 0. From 10 to 0 by -1 makes 10 steps and 11 cells; from 0 to
    // -10 by 1 makes -10 steps and so none. An infinite step makes 0 steps, which still is one
    // cell, while 0 / 0 is not a number and counts nothing.
    const Case cases[] = {
        {"one cell: start and end alike", 1, 1, 4.0, 4.0, 0.5, 1},
        {"a falling axis with a falling step", 1, 1, 10.0, 0.0, -1.0, 11},
        {"half a step short of none", 1, 1, 0.0, -1.0, 1.0, 0},
        {"an axis against its step", 1, 1, 0.0, -10.0, 1.0, 0},
        {"a step of 0 over a range", 1, 1, 0.0, 10.0, 0.0, 0},
        {"a step of 0 over no range", 1, 1, 3.0, 3.0, 0.0, 0},
        {"an infinite end", 1, 1, 0.0, infinity, 1.0, 0},
        {"an infinite step", 1, 1, 0.0, 10.0, infinity, 1},
        {"a step that is not a number", 1, 1, 0.0, 10.0, nan, 0},
        {"a start that is not a number", 1, 1, nan, 10.0, 1.0, 0},
        {"more cells than an int holds", 1, 1, 0.0, 1e12, 1.0, 0},
        {"the index axis of two encoded axes", 2, 0, 0.0, infinity, 1.0, 0},
        {"the index axis against its step", 2, 0, 5.0, 0.0, 1.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DataMapping mapping;
        mapping.encodedAxisCount = c.encodedAxisCount;
        mapping.axisFlag = c.axisFlag;
        // The axis that is not counted has a plain count of 11.
        const bool indexAxis = c.encodedAxisCount == 2 && c.axisFlag == 0;
        (indexAxis ? mapping.indexAxisStart : mapping.scanAxisStart) = c.start;
        (indexAxis ? mapping.indexAxisEnd : mapping.scanAxisEnd) = c.end;
        (indexAxis ? mapping.indexAxisStep : mapping.scanAxisStep) = c.step;
        (indexAxis ? mapping.scanAxisEnd : mapping.indexAxisEnd) = 10.0;
        (indexAxis ? mapping.scanAxisStep : mapping.indexAxisStep) = 1.0;
        EXPECT_EQ(mapping.cellCount(), c.cells);
    }
    // The whole part of the addend and the steps: 2.4 steps are 3 cells,
    // 2.6 steps 4.
    DataMapping mapping;
    // The start and the encoded axis count keep their initial zeros, so this counts the scan axis
    // from 0. The 3 and 4 cells named above hold for an addend from 1.4 to just below 1.6; outside
    // that span the two ends would no longer round apart like this.
    mapping.scanAxisStep = 1.0;
    mapping.scanAxisEnd = 2.4;
    EXPECT_EQ(mapping.cellCount(), int(cellCountAddend + 2.4));
    mapping.scanAxisEnd = 2.6;
    EXPECT_EQ(mapping.cellCount(), int(cellCountAddend + 2.6));
}

} // namespace datamappingtest
