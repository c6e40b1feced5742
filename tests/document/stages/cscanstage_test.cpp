// The C-scan grid: each line lands in the row of its scan position from the
// column of its index position, the stronger value (or with merging the
// earliest gate-B detection) stays, the grid goes on by refresh and
// progress, and lines or settings that give no cell of the grid write
// nothing: before the first row or column, after the last row, a zero step,
// a grid beyond the memory there is.
#include "document/stages/blockrecorder.h"

#include "common/loggedtext.h"
#include "document/frames/testframes.h"
#include "document/live/instrumentunits.h"
#include "document/stages/cscanstage.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr qint16 noData = CScanStage::kNoData;

// Ten rows of four cells, a row a millimetre, a column an index step.
GridSettings tenRowsOfFour()
{
    // The last row's number, so the grid has maxRow + 1 rows. The two index offsets count by their
    // sum, which must not be 0.
    GridSettings s;
    s.maxRow = 9;
    s.scanStep = 1.0;
    s.rowWidth = 4.0;
    s.indexStep = 1.0;
    s.indexOffsetA = 2.0;
    s.indexOffsetB = 2.0;
    return s;
}

// The cast cuts off any fraction towards zero; negative positions pass through, and the cases
// before the first row or column rely on that.
qint32 units(double millimetres)
{
    return qint32(millimetres * InstrumentUnits::kPositionUnitFactor);
}

// A line of values at (scan, index) millimetres, with gate-B indices when
// given.
SampleBlock lineAt(double scan, double index, const std::vector<qint16> &values, const std::vector<qint32> &gateB = {})
{
    SampleBlock line = testframes::blockOf(values, units(scan), units(index));
    // Without gate-B indices the line keeps no table for them at all, which is a different input
    // from a table of zeros.
    if (!gateB.empty())
        line.setGateBIndices(QVector<qint32>(gateB.begin(), gateB.end()));
    return line;
}

// A stage together with all it emits: grids go to the recorder, progress counts to the vector. The
// progress connection captures this object's address, so a Grid has to stay where it was built.
struct Grid
{
    explicit Grid(const GridSettings &settings)
        : stage(settings)
    {
        stage.connectOutput(&recorder, SLOT(slotBlockList(QList<SampleBlock>)));
        QObject::connect(&stage, &SampleStage::signalProgress, [this](int count) { progress.push_back(count); });
    }
    void feed(const SampleBlock &line) { stage.slotBlock(line); }
    // Copies the cells out, so the result stays as it was when later lines change the row.
    std::vector<qint16> row(int r) const
    {
        const SampleBlock &b = stage.bufferedBlocks().at(r);
        return std::vector<qint16>(b.samples(), b.samples() + b.count());
    }

    CScanStage stage;
    BlockRecorder recorder;
    std::vector<int> progress;
};

} // namespace

TEST(CScanStageTest, eachLineLandsInItsRowAndColumnsAndOnlyCellsOfTheGridAreWritten)
{
    // With 360 as the wrap length, position 370 becomes 10, and at 100 a row both 370 and 10 fall
    // in row 0.
    GridSettings wrapped = tenRowsOfFour();
    wrapped.scanStep = 100.0;
    wrapped.wrapScan = true;
    wrapped.wrapLength = 360.0;
    struct Case
    {
        const char *what;
        GridSettings settings;
        std::vector<SampleBlock> lines;
        // The row to look at. For positions outside the grid it is row 9, where a position forced
        // into the valid range or counted from the end would show.
        int row;
        std::vector<qint16> cells;
        // Counts lines whose scan position has no row. A line cut off by the columns does not
        // count, not even the one at index -40 that writes nothing.
        int outside;
    };
    // Strength is magnitude: -300 holds against 200. A line that starts at index -1 loses its
    // first value, so 7, 8, 9 leaves 8 and 9 in columns 0 and 1.
    const Case cases[] = {
        {"row 3 from column 1", tenRowsOfFour(), {lineAt(3, 1, {10, 20})}, 3, {noData, 10, 20, noData}, 0},
        {"a line longer than the row stops at its end",
         tenRowsOfFour(),
         {lineAt(0, 2, {1, 2, 3})},
         0,
         {noData, noData, 1, 2},
         0},
        {"an index before the first column writes from column 0",
         tenRowsOfFour(),
         {lineAt(2, -1, {7, 8, 9})},
         2,
         {8, 9, noData, noData},
         0},
        {"an index far before the row writes nothing",
         tenRowsOfFour(),
         {lineAt(2, -40, {7, 8, 9})},
         2,
         {noData, noData, noData, noData},
         0},
        {"the stronger value stays, a code is skipped",
         tenRowsOfFour(),
         {lineAt(1, 0, {-300}), lineAt(1, 0, {200}), lineAt(1, 0, {noData})},
         1,
         {-300, noData, noData, noData},
         0},
        {"a position far beyond the last row is not drawn in it",
         tenRowsOfFour(),
         {lineAt(50, 0, {5})},
         9,
         {noData, noData, noData, noData},
         1},
        {"a position before the first row is not drawn in the last",
         tenRowsOfFour(),
         {lineAt(-2, 0, {5})},
         9,
         {noData, noData, noData, noData},
         1},
        {"wrapped at 360: 370 and 10 share a row",
         wrapped,
         {lineAt(370, 0, {5}), lineAt(10, 1, {6})},
         0,
         {5, 6, noData, noData},
         0},
        {"an empty line writes nothing", tenRowsOfFour(), {SampleBlock()}, 0, {noData, noData, noData, noData}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid(c.settings);
        for (const SampleBlock &line : c.lines)
            grid.feed(line);
        // The whole grid is built by the first line even if that line is empty or falls outside.
        ASSERT_EQ(grid.stage.bufferedBlocks().size(), c.settings.maxRow + 1);
        EXPECT_EQ(grid.row(c.row), c.cells);
        EXPECT_EQ(grid.stage.outsideCount(), c.outside);
        // Every line fed counts as an input, whether it wrote a cell or not.
        EXPECT_EQ(grid.stage.lastCount(), int(c.lines.size()));
    }
}

TEST(CScanStageTest, aWrittenCellTakesTheLinesSourcesAndARowPassedOnNeverChangesUnderItsReceiver)
{
    Grid grid(tenRowsOfFour());
    SampleBlock line = lineAt(4, 1, {50, 60}, {11, 12});
    // Entry 1 of a line that starts at column 1 lands in column 2, which is where source 7 is
    // looked for below.
    line.setSourceIndex(7, 1);
    grid.feed(line);
    const SampleBlock &row = grid.stage.bufferedBlocks().at(4);
    EXPECT_EQ(row.sourceIndices().value(2), 7);
    EXPECT_EQ(row.gateBIndices().value(1), 11);
    EXPECT_EQ(row.gateBIndices().value(2), 12);
    EXPECT_EQ(row.sourcePairs().value(1), qMakePair(4, 1)) << "the row's own pair where the line has noData";

    ASSERT_EQ(grid.recorder.lists.size(), 1u) << "refreshFrom 0 passes the grid on after every input";
    // A block taken by value, as a receiver would hold it. The stronger 90 must then go into a row
    // of the stage's own and leave the 50 here alone.
    const SampleBlock passed = grid.recorder.lists.back().at(4);
    grid.feed(lineAt(4, 1, {90}));
    EXPECT_EQ(passed.sample(1), 50);
    EXPECT_EQ(grid.row(4)[1], 90);
    EXPECT_EQ(grid.recorder.lists.size(), 2u);

    // A code is no amplitude: its cell and tables stay blank, also on a row
    // no line wrote yet.
    grid.feed(lineAt(6, 0, {0x7ff5, 60}, {21, 22}));
    const SampleBlock &coded = grid.stage.bufferedBlocks().at(6);
    EXPECT_EQ(grid.row(6), (std::vector<qint16>{noData, 60, noData, noData}));
    EXPECT_EQ(coded.gateBIndices(), (QVector<qint32>{0, 22, 0, 0}));
    EXPECT_EQ(coded.sourcePairs().value(0), qMakePair(0, 0));
    EXPECT_EQ(coded.sourcePairs().value(1), qMakePair(6, 1));
}

TEST(CScanStageTest, mergingByIndexKeepsTheEarliestPositiveGateBDetection)
{
    GridSettings settings = tenRowsOfFour();
    settings.mergeByIndex = true;
    struct Case
    {
        const char *what;
        qint32 held;
        qint32 input;
        bool taken;
    };
    const Case cases[] = {
        {"an earlier detection", 40, 35, true}, {"the same detection", 40, 40, false},
        {"a later detection", 40, 50, false},   {"no detection held", 0, 50, true},
        {"no detection given", 40, 0, false},   {"a miss given", 40, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid(settings);
        // The second line is always the stronger, 200 against 100, so a choice by amplitude would
        // take it in every case; only the gate-B indices can explain a held 100.
        grid.feed(lineAt(0, 0, {100}, {c.held}));
        grid.feed(lineAt(0, 0, {200}, {c.input}));
        EXPECT_EQ(grid.row(0)[0], c.taken ? 200 : 100);
    }
    Grid grid(settings);
    constexpr qint16 code = 0x7ff5;
    // This differs from the choice by amplitude, where a code is skipped and the cell stays at
    // noData.
    grid.feed(lineAt(0, 0, {code}, {3}));
    EXPECT_EQ(grid.row(0)[0], code) << "a code fills an empty cell when merging";
}

TEST(CScanStageTest, progressComesEveryMaxRowInputsAndAfterEveryInputWithMaxRowZero)
{
    struct Case
    {
        const char *what;
        qint32 maxRow;
        bool active;
        std::vector<int> progress;
        std::size_t lists;
    };
    // Seven inputs with maxRow 3 report at 3 and 6, and the seventh begins a group that is never
    // completed.
    const Case cases[] = {
        {"every third input", 3, false, {3, 6}, 0},
        {"every input with one row", 0, false, {1, 2, 3, 4, 5, 6, 7}, 0},
        {"active: the grid goes on with the progress", 3, true, {3, 6}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GridSettings settings = tenRowsOfFour();
        settings.maxRow = c.maxRow;
        settings.active = c.active;
        Grid grid(settings);
        // Above the seven inputs fed, so no grid goes out by refresh and the lists counted come
        // from progress alone.
        grid.stage.setRefreshFrom(100);
        for (int i = 0; i < 7; ++i)
            grid.feed(lineAt(0, 0, {qint16(i)}));
        EXPECT_EQ(grid.progress, c.progress);
        EXPECT_EQ(grid.recorder.lists.size(), c.lists);
    }
}

TEST(CScanStageTest, settingsThatGiveNoFiniteCellOrTooLargeAGridBuildNoneAndSaySoOnce)
{
    // Each case changes a copy of settings that work, so the one change is what keeps the grid
    // from being built.
    const auto with = [](auto change) {
        GridSettings s = tenRowsOfFour();
        change(s);
        return s;
    };
    struct Case
    {
        const char *what;
        GridSettings settings;
        const char *logged;
    };
    const Case cases[] = {
        {"a zero scan step", with([](GridSettings &s) { s.scanStep = 0.0; }), "give no finite cell"},
        {"index offsets adding to 0", with([](GridSettings &s) { s.indexOffsetB = -2.0; }), "give no finite cell"},
        {"a NaN index step", with([](GridSettings &s) { s.indexStep = std::numeric_limits<double>::quiet_NaN(); }),
         "give no finite cell"},
        {"wrapped at 0", with([](GridSettings &s) { s.wrapScan = true; }), "give no finite cell"},
        {"a grid beyond the memory", with([](GridSettings &s) {
             // One below the maximum, so the row count maxRow + 1 still fits a qint32 and the
             // request is turned down for its size, not for an overflow.
             s.maxRow = std::numeric_limits<qint32>::max() - 1;
             s.rowWidth = 1.0e9;
         }),
         "the system has available"},
        {"a row width below 1", with([](GridSettings &s) { s.rowWidth = 0.5; }), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid(c.settings);
        // Two lines are fed because each one makes the stage try to build its grid, and the second
        // attempt must not log again.
        const std::string text = loggedText(3, [&] {
            grid.feed(lineAt(0, 0, {1}));
            grid.feed(lineAt(0, 0, {2}));
        });
        EXPECT_FALSE(grid.stage.hasBufferedBlocks());
        EXPECT_TRUE(grid.recorder.lists.empty());
        if (*c.logged == '\0') {
            EXPECT_EQ(text.find("C-scan grid"), std::string::npos);
            continue;
        }
        const std::size_t first = text.find(c.logged);
        EXPECT_NE(first, std::string::npos) << text;
        // Searching on from just behind the first match finds a second message if there is one.
        EXPECT_EQ(text.find(c.logged, first + 1), std::string::npos) << "logged once: " << text;
    }
}

TEST(CScanStageTest, aClearedGridStartsBlankAndARowHeldFromTheLastGridKeepsItsCells)
{
    // The stage fills the rows of its last grid anew: only those no reader
    // still holds.
    for (const bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "row held" : "nothing held");
        CScanStage stage(tenRowsOfFour());
        stage.setRefreshFrom(100);
        // All four columns get a value and a gate-B index, so anything left over from this grid
        // shows in the blank check below.
        SampleBlock line = lineAt(4, 0, {50, 60, 70, 80}, {1, 2, 3, 4});
        line.setSourceIndex(9, 0);
        line.setSourcePair(5, 6, 1);
        stage.slotBlock(line);
        // Holding the block shares the row's data with the stage, which must then take a new row
        // for the next grid instead of filling this one.
        const SampleBlock held = hold ? stage.bufferedBlocks().at(4) : SampleBlock();
        stage.clearBuffer();
        // The new grid's line goes to row 2, so row 4 has to be blank although the last grid wrote
        // it.
        stage.slotBlock(lineAt(2, 0, {-30}));

        const SampleBlock &row = stage.bufferedBlocks().at(4);
        EXPECT_EQ(std::vector<qint16>(row.samples(), row.samples() + row.count()), std::vector<qint16>(4, noData));
        EXPECT_EQ(row.sourceIndices(), QVector<qint32>(4, 0));
        EXPECT_EQ(row.gateBIndices(), QVector<qint32>(4, 0));
        // A blank row has no source pairs at all, while its index tables are there at full width
        // and filled with 0.
        EXPECT_TRUE(row.sourcePairs().isEmpty());
        const SampleBlock &written = stage.bufferedBlocks().at(2);
        EXPECT_EQ(written.sample(0), -30);
        EXPECT_EQ(written.sourcePairs().value(0), qMakePair(2, 0));
        EXPECT_EQ(written.gateBIndices(), QVector<qint32>(4, 0));
        if (!hold)
            continue;
        // The held block still shows the first grid in cells and tables, after the stage cleared
        // and rebuilt its own.
        EXPECT_EQ(std::vector<qint16>(held.samples(), held.samples() + held.count()),
                  (std::vector<qint16>{50, 60, 70, 80}));
        EXPECT_EQ(held.gateBIndices(), (QVector<qint32>{1, 2, 3, 4}));
        EXPECT_EQ(held.sourceIndices().value(0), 9);
        EXPECT_EQ(held.sourcePairs().value(1), qMakePair(5, 6));
    }
}

TEST(CScanStageTest, eachClearedGridIsBlankWhereverEarlierGridsWroteAndTakesTheWidthOfNewSettings)
{
    // Rows are reused across clears; each grid's own lines decide which of
    // them need filling anew.
    CScanStage stage(tenRowsOfFour());
    stage.setRefreshFrom(100);
    // Each grid writes a different row, 4, then 2, then 7. The rows of both earlier grids must
    // come out blank in the third, not just those of the one before it.
    for (const double scan : {4.0, 2.0, 7.0}) {
        stage.clearBuffer();
        stage.slotBlock(lineAt(scan, 0, {11, 12, 13, 14}, {1, 2, 3, 4}));
    }
    for (int r = 0; r <= 9; ++r) {
        SCOPED_TRACE(r);
        const SampleBlock &row = stage.bufferedBlocks().at(r);
        const std::vector<qint16> cells(row.samples(), row.samples() + row.count());
        EXPECT_EQ(cells, r == 7 ? (std::vector<qint16>{11, 12, 13, 14}) : std::vector<qint16>(4, noData));
        EXPECT_EQ(row.gateBIndices(), r == 7 ? (QVector<qint32>{1, 2, 3, 4}) : QVector<qint32>(4, 0));
    }

    GridSettings wider = tenRowsOfFour();
    wider.rowWidth = 6.0;
    // No clearBuffer here: new settings alone must drop the grid of four columns, and the next
    // line builds one of six.
    stage.setSettings(wider);
    stage.slotBlock(lineAt(1, 0, {5}));
    for (int r = 0; r <= 9; ++r) {
        SCOPED_TRACE(r);
        const SampleBlock &row = stage.bufferedBlocks().at(r);
        ASSERT_EQ(row.count(), 6u);
        // Row 7 was full in the last grid and must be blank now; only row 1 holds the new value.
        EXPECT_EQ(row.sample(0), r == 1 ? 5 : noData);
        EXPECT_EQ(row.sample(5), noData);
        EXPECT_EQ(row.sourceIndices().size(), 6);
    }
}
