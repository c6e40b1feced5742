// The beam top views' image stage: the bands of a file's frames gathered
// into one line a scan position, each band at the row of its line (by its
// index position over the span and extent, or one band's rows a line),
// later lines over earlier ones; progress after each frame and the table
// handed on once, with the capacity's last frame.
#include "views/types/hviewtangotable.h"

#include "views/framework/imageconstants.h"

#include "document/frames/sampleblock.h"
#include "document/stages/gridsettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tangotabletest {

constexpr qint16 noData = qint16(imageconstants::firstCode);

// Every band gets the same zeros besides its size, so the places the tests see come from the order
// of arrival and not from positions in the block.
SampleBlock band(std::vector<qint16> values)
{
    SampleBlock block = SampleBlock::owning(quint32(values.size()), 0, 0, 0);
    std::copy(values.begin(), values.end(), block.mutableSamples());
    return block;
}

// Four frames of two lines of two positions; frame k's band is {10k, 10k+1}.
GridSettings tableOf(bool active, double span, double extent)
{
    // Frame k belongs to position k % 2 and line k / 2: frames 0 and 2 fill the first block of the
    // table, frames 1 and 3 the second. rowWidth gives the six rows of each block.
    GridSettings settings;
    settings.capacity = 4;
    settings.maxRow = 2;
    settings.rowWidth = 6;
    settings.indexStep = 1.0;
    settings.indexOffsetA = extent;
    settings.indexOffsetB = span;
    settings.active = active;
    return settings;
}

// What one run handed on, in the order of the signals, so that tests can check both the contents
// and the moment.
struct TableRun
{
    QList<QList<SampleBlock>> tables;
    QList<int> progress;
    // The lines handed on, and the frames each had come after.
    QList<SampleBlock> lines;
    QList<int> linesAfterFrames;
};

TableRun runOf(const GridSettings &settings, int frames)
{
    // The signals are connected before start, so anything sent from the first call on is recorded.
    HViewTangoTable stage(settings);
    TableRun run;
    int framesIn = 0;
    QObject::connect(&stage, &HViewTangoTable::signalBlockListReady,
                     [&](const QList<SampleBlock> &table) { run.tables.append(table); });
    QObject::connect(&stage, &HViewTangoTable::signalProgress, [&](int count) { run.progress.append(count); });
    QObject::connect(&stage, &HViewTangoTable::signalLineComplete, [&](const SampleBlock &line) {
        run.lines.append(line);
        run.linesAfterFrames.append(framesIn);
    });
    stage.start();
    for (int k = 0; k < frames; ++k) {
        // Set before the band goes in, because the line signal comes from within slotBlock and has
        // to count the current frame.
        framesIn = k + 1;
        stage.slotBlock(band({qint16(10 * k), qint16(10 * k + 1)}));
    }
    return run;
}

std::vector<qint16> valuesOf(const SampleBlock &block)
{
    return std::vector<qint16>(block.samples(), block.samples() + block.count());
}

TEST(HViewTangoTableTest, eachLineOfPositionsTakesTheBandsOfItsFramesAtTheRowOfTheirLine)
{
    struct Case
    {
        const char *what;
        GridSettings settings;
        std::vector<qint16> first;
        std::vector<qint16> second;
    };
    const Case cases[] = {
        {"a band's rows a line",
         tableOf(false, 0.0, 0.0),
         {0, 1, 20, 21, noData, noData},
         {10, 11, 30, 31, noData, noData}},
        {"line 1 at 1 / (1 + 1) of six rows",
         tableOf(true, 1.0, 1.0),
         {0, 1, noData, 20, 21, noData},
         {10, 11, noData, 30, 31, noData}},
        {"line 1 at 1 / (1 + 4): over line 0's second row",
         tableOf(true, 1.0, 4.0),
         {0, 20, 21, noData, noData, noData},
         {10, 30, 31, noData, noData, noData}},
        {"no span and no extent: every line at the top, the later over the earlier",
         tableOf(true, 0.0, 0.0),
         {20, 21, noData, noData, noData, noData},
         {30, 31, noData, noData, noData, noData}},
        {"a band beyond the line is cut",
         tableOf(true, 1.0, 0.2),
         {0, 1, noData, noData, noData, 20},
         {10, 11, noData, noData, noData, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TableRun run = runOf(c.settings, 4);
        // An assertion that ends the test, since first() below needs a table in the list.
        ASSERT_EQ(run.tables.size(), 1) << "one table, with the last frame";
        ASSERT_EQ(run.tables.first().size(), 2);
        EXPECT_EQ(valuesOf(run.tables.first().at(0)), c.first);
        EXPECT_EQ(valuesOf(run.tables.first().at(1)), c.second);
        EXPECT_EQ(run.progress, (QList<int>{1, 2, 3, 4}));
    }
}

TEST(HViewTangoTableTest, theTableGoesOnceWithTheLastFrameAndANewRunStartsAnew)
{
    GridSettings settings = tableOf(false, 0.0, 0.0);
    HViewTangoTable stage(settings);
    int tables = 0;
    QObject::connect(&stage, &HViewTangoTable::signalBlockListReady, [&](const QList<SampleBlock> &) { ++tables; });
    // The same stage serves both runs. Without a new start the second run's bands would lie beyond
    // the capacity and the count would stay at 1.
    for (int run = 0; run < 2; ++run) {
        stage.start();
        for (int k = 0; k < 3; ++k)
            stage.slotBlock(band({1, 2}));
        EXPECT_EQ(tables, run) << "three frames of four";
        stage.slotBlock(band({1, 2}));
        // The fifth band of a run with a capacity of four.
        stage.slotBlock(band({1, 2}));
        EXPECT_EQ(tables, run + 1) << "frames beyond the capacity hand on nothing";
    }
}

TEST(HViewTangoTableTest, aTableBeyondTheLimitOrWithoutFramesIsNotMade)
{
    GridSettings settings = tableOf(false, 0.0, 0.0);
    // 2^20 lines of 2^20 rows would be 2^40 samples of two bytes each, so the size must be judged
    // before memory is asked for.
    settings.maxRow = 1 << 20;
    settings.rowWidth = double(1 << 20);
    const TableRun large = runOf(settings, 4);
    // The receiver still gets its one signal, with an empty list, so it is not left waiting for a
    // table; progress stays silent.
    ASSERT_EQ(large.tables.size(), 1);
    EXPECT_TRUE(large.tables.first().isEmpty());
    EXPECT_TRUE(large.progress.isEmpty());
    settings = tableOf(false, 0.0, 0.0);
    settings.capacity = 0;
    // With no capacity there is no last frame, so not even an empty table is sent.
    EXPECT_TRUE(runOf(settings, 2).tables.isEmpty());
}

TEST(HViewTangoTableTest, eachLineGoesInOrderOnceNoLaterFrameLiesOnIt)
{
    struct Case
    {
        const char *what;
        int capacity;
        int linesOfPositions;
        QList<int> linesAfterFrames;
    };
    const Case cases[] = {
        {"one pass: each line with its frame", 4, 4, {1, 2, 3, 4}},
        {"two passes: each line with its frame of the second", 4, 2, {3, 4}},
        {"the second pass cut short: line 1 is whole first but waits for line 0", 3, 2, {3, 3}},
        {"lines without a frame go with the last frame before them", 3, 5, {1, 2, 3, 3, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GridSettings settings = tableOf(false, 0.0, 0.0);
        settings.capacity = c.capacity;
        settings.maxRow = c.linesOfPositions;
        const TableRun run = runOf(settings, c.capacity);
        EXPECT_EQ(run.linesAfterFrames, c.linesAfterFrames);
        ASSERT_EQ(run.tables.size(), 1);
        // Has to hold before the loop, which reads both lists by the same index. Equal contents
        // show that a line handed on early was not changed by a later frame.
        ASSERT_EQ(run.lines.size(), run.tables.first().size());
        for (int k = 0; k < run.lines.size(); ++k)
            EXPECT_EQ(valuesOf(run.lines.at(k)), valuesOf(run.tables.first().at(k))) << "line " << k;
    }
    GridSettings settings = tableOf(false, 0.0, 0.0);
    settings.maxRow = 1 << 20;
    settings.rowWidth = double(1 << 20);
    EXPECT_TRUE(runOf(settings, 4).lines.isEmpty()) << "a table beyond the limit hands on no line";
}

TEST(HViewTangoTableTest, theBandStartOfASpanWithoutLengthOrOfAStepThatIsNoNumberIsTheTop)
{
    // The span and extent add up to -0.5, and the plain formula would give 6 x -1 / -0.5 = 12; a
    // negative span has to be caught first.
    GridSettings settings = tableOf(true, -1.0, 0.5);
    EXPECT_EQ(HViewTangoTable::bandStart(settings, 3, 2), 0);
    settings = tableOf(true, 1.0, 1.0);
    // Comparisons with NaN are false and casting it to an integer is undefined, so a simple range
    // check is not enough to catch it.
    settings.indexStep = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(HViewTangoTable::bandStart(settings, 3, 2), 0);
    settings.indexStep = 1e300;
    // The start has to be bounded while still a double, as a value this large fits no integer
    // type. The rows are 0 to 5, so a start of 6 leaves no row for the band and writes nothing
    // outside the line.
    EXPECT_EQ(HViewTangoTable::bandStart(settings, 3, 2), 6) << "kept within the line";
}

} // namespace tangotabletest
