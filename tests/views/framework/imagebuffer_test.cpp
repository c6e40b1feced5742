// The lookup tables of a view's picture on small geometries: the level clamp,
// the level and sample tables of the level views with their bounded lookups,
// the line tables, the per-pixel offset tables over a real canvas, the
// resampling tables and the per-line start table. Expectations follow the
// tables' own arithmetic (float where the tables compute in float), computed
// here; every builder sizes its own tables, a divisor that is not positive
// gives pixel 0 and an offset beyond 32 bits is marked as no data.
#include "views/framework/imagebuffer.h"
#include "views/framework/imageconstants.h"
#include "views/framework/levellookups.h"
#include "views/framework/mappingconstants.h"

#include "imagetablescene.h"

#include <QPoint>

#include <cmath>

namespace imagebuffertest {

using imageconstants::noData;

// Conversion to int drops the fraction towards zero, so 4.67 gives 4 and -3.2 gives -3. Every
// expected pixel goes through it, so an expectation must stay within int range: the conversion is
// undefined beyond it.
int trunc32(double v)
{
    return int(v);
}

TEST(LevelClampTest, levelsBeyondTheBoundsReadTheBoundEntriesAndNegativeLevelsTheUpperHalf)
{
    // A negative level reads entry 65536 + level, the index its 16-bit pattern has: -1 gives 65535
    // and -16376 gives 49160. Both signs stop at 32752, so -32752 gives 32784 and the cases never
    // expect an entry from 32753 to 32783. INT_MIN and INT_MAX show that the clamp has to come
    // before any arithmetic that could overflow.
    const struct
    {
        int level;
        int index;
    } cases[] = {{0, 0},          {1, 1},          {32751, 32751},  {32752, 32752},   {32753, 32752},
                 {40000, 32752},  {0x7FEF, 32751}, {0x7FF3, 32752}, {-1, 65535},      {-32751, 32785},
                 {-32752, 32784}, {-40000, 32784}, {-16376, 49160}, {INT_MIN, 32784}, {INT_MAX, 32752}};
    for (const auto &c : cases)
        EXPECT_EQ(levelTableIndex(c.level), c.index) << c.level;
}

using AmplitudeToLevelTest = ImageTableTest;

TEST_F(AmplitudeToLevelTest, theLevelTableSpansTheExtentOfTheModeFromTheLowToTheTopLevel)
{
    const struct
    {
        int mode;
        int width, height;
        bool rectified;
        int range; // amplitude range choice
        int top;   // expected top level
    } cases[] = {
        {2, 101, 7, true, 0, 16376},
        {2, 101, 7, false, 0, 16376},
        {0, 9, 51, true, 0, 16376},
        {1, 9, 51, false, 1, 32752},
        {3, 33, 5, true, 1, 32752},
        // The wide range would wrap the 16-bit top level: it saturates at the
        // highest clamp level.
        {0, 4, 21, true, 2, 32752},
    };
    for (const auto &c : cases) {
        setAmplitudeRange(c.range);
        ViewGeometry &g = scene->geometry;
        g.layoutMode = c.mode;
        g.width = c.width;
        g.height = c.height;
        scene->mapping.rectified = c.rectified ? 1 : 0;
        // A table sized before a resize is resized, not written beyond.
        g.levelTable = QVector<qint32>(3, -5);
        amplitudeToLevel(scene->mapping, &g);
        // Fatal on purpose: the checks below index the table up to 65535, which a shorter table
        // could not serve.
        ASSERT_EQ(g.levelTable.size(), 65536);
        // Modes 0 and 1 run levels down the height, with the top level at pixel 0. The other modes
        // run them across the width, with the low level at pixel 0.
        const bool acrossHeight = c.mode <= 1;
        const double extent = (acrossHeight ? c.height : c.width) - 1;
        const int low = c.rectified ? 0 : -c.top;
        // Straight line from low to top, rounded before it is mirrored. In mode 2 with signed
        // levels, width 101 and top 16376, level 0 gives round(16376 * 100 / 32752) = 50.
        const auto expected = [&](int level) {
            const double scaled = std::round(double(level - low) * extent / double(c.top - low));
            return trunc32(acrossHeight ? extent - scaled : scaled);
        };
        // Some of these levels lie outside low to top, and the line is expected to continue there
        // without a clamp to the image. For rectified mode 2, level -16376 gives pixel -100 and
        // level 32752 gives pixel 200.
        for (int level : {low, 0, 1, c.top / 2, c.top - 1, c.top, -1, -c.top, 32752, -32752})
            EXPECT_EQ(g.levelTable[levelTableIndex(level)], expected(level)) << c.mode << " " << level;
        // The two ends are also checked against plain constants, so a mistake in the expected
        // formula cannot hide one in the table.
        EXPECT_EQ(g.levelTable[levelTableIndex(c.top)], acrossHeight ? 0 : int(extent)) << c.mode;
        EXPECT_EQ(g.levelTable[levelTableIndex(low)], acrossHeight ? int(extent) : 0) << c.mode;
        if (c.mode == 2 && !c.rectified) {
            EXPECT_EQ(g.levelTable[0], 50) << "level 0 in the middle of an even signed range";
        }
    }
}

TEST_F(AmplitudeToLevelTest, theSampleTableHasOneFloatPixelPerSampleFromTheStartIndex)
{
    ViewGeometry &g = scene->geometry;
    g.width = 40;
    g.height = 10;
    g.startIndex = 3;
    g.endIndex = 14;
    ImageBuffer::setLevelViewScale(scene->mapping, &g);
    // The divisor counts the samples strictly between the ends, here 10, which gives 3.9 pixels
    // per sample. It is kept in float because the comparison is exact and a double result would
    // differ in the last bits.
    const float pixelsPerSample = (40.0f - 1.0f) / float(14 - 3 - 1);
    EXPECT_EQ(scene->record.levelViewScale.pixelsPerSample, pixelsPerSample);
    EXPECT_EQ(scene->record.levelViewScale.pixelsPerLevel, (10.0f - 1.0f) / float(16376));

    // Nine samples although the ends are 3 and 14: the table length follows the sample count, not
    // the index range.
    scene->mapping.sampleCount = 9;
    g.sampleTable = QVector<qint32>(2, 0);
    amplitudeToLevel(scene->mapping, &g);
    ASSERT_EQ(g.sampleTable.size(), 9);
    // The origin is truncated before it is subtracted: 3 * 3.9 = 11.7 becomes 11. Sample 3 then
    // lands at 0.7, pixel 0, sample 4 at 4.6, pixel 4, and samples before the start index get
    // negative pixels, such as -11 for sample 0.
    const int origin = trunc32(double(3.0f * pixelsPerSample));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g.sampleTable[i], trunc32(double(float(i) * pixelsPerSample - float(unsigned(origin))))) << i;

    // No samples between the ends: no scale, every sample at pixel 0.
    for (int end : {4, 3, -7}) {
        // With start index 3 these ends make the divisor 0, -1 and -11, so both the zero and the
        // negative case are covered.
        g.endIndex = end;
        ImageBuffer::setLevelViewScale(scene->mapping, &g);
        EXPECT_EQ(scene->record.levelViewScale.pixelsPerSample, 0.0f) << end;
        amplitudeToLevel(scene->mapping, &g);
        EXPECT_EQ(g.sampleTable, QVector<qint32>(9, 0)) << end;
    }
    // The wide range narrows the level pixels by its factor.
    setAmplitudeRange(2);
    ImageBuffer::setLevelViewScale(scene->mapping, &g);
    // The division by 8 is done in double and narrowed to float once, to match the stored value
    // exactly. The negative end index left by the loop has no influence on the level scale.
    EXPECT_EQ(scene->record.levelViewScale.pixelsPerLevel, float(double((10.0f - 1.0f) / float(16376)) / 8.0));
}

TEST_F(AmplitudeToLevelTest, lookupsAreBoundedByTheTablesAndCountTheFirstAndLeadingSamples)
{
    ViewGeometry &g = scene->geometry;
    g.width = 30;
    g.height = 20;
    g.sampleTable = {5, 6, 7, 8};
    g.levelTable = QVector<qint32>(65536, 0);
    g.levelTable[32752] = 11;
    g.levelTable[32784] = 12;
    g.levelTable[3] = 13;
    scene->record.levelViewScale.firstSample = 1;
    scene->record.levelViewScale.leadingSamples = 2;
    // The table index is i + 1 for the first sample, plus 2 leading samples when exclude is false.
    // So i = 0 reads entry 1 (6) or entry 3 (8). An index below 0 gives pixel 0, and one at or
    // past the 4 entries gives the last pixel, 29 or 19. INT_MAX must reach that bound without the
    // sum overflowing.
    const struct
    {
        int i;
        bool exclude;
        int sampleX; // bound by the width
        int sampleY; // bound by the height
    } samples[] = {
        {0, true, 6, 6},    {0, false, 8, 8}, {2, true, 8, 8},   {3, true, 29, 19}, // j = table size
        {1, false, 29, 19}, {-2, true, 0, 0}, {-3, false, 5, 5}, {INT_MAX, false, 29, 19}, {INT_MIN, true, 0, 0},
    };
    for (const auto &c : samples) {
        EXPECT_EQ(samplePixel(c.i, g, g.width, c.exclude), c.sampleX) << c.i;
        QPoint pixel;
        // Here the sample gives x, bounded by the width, and level 3 gives y. The levelToPixel
        // call below swaps the axes: level 40000 clamps to entry 32752, which gives x = 11, and
        // the sample gives y, bounded by the height.
        indexToPixelBounded(&pixel, g, 3, c.i, c.exclude);
        EXPECT_EQ(pixel, QPoint(c.sampleX, 13)) << c.i;
        levelToPixel(&pixel, g, 40000, c.i, c.exclude);
        EXPECT_EQ(pixel, QPoint(11, c.sampleY)) << c.i;
    }
    EXPECT_EQ(levelPixel(-40000, g), 12);
    // A level beyond a short level table has pixel 0.
    g.levelTable = {4, 5};
    EXPECT_EQ(levelPixel(1, g), 5);
    EXPECT_EQ(levelPixel(2, g), 0);
    // Level -1 maps to entry 65535, far past the two entries, so a short table also covers the
    // negative half.
    EXPECT_EQ(levelPixel(-1, g), 0);
}

using LineTablesTest = ImageTableTest;

TEST_F(LineTablesTest, lineLevelAndLineTablesAreSizedByTheirCountsAndMirroredByMode)
{
    ViewGeometry &g = scene->geometry;
    DataMapping &m = scene->mapping;
    g.width = 21;
    g.height = 11;
    g.firstIndex = 0;
    g.lastIndex = 4;
    g.valueLow = 0;
    g.valueHigh = 6;
    m.beamCount = 5;
    for (int mode : {0, 1, 2, 3}) {
        g.layoutMode = mode;
        // In modes 0 and 1 lines spread over the width and levels over the height; modes 2 and 3
        // swap the two. The sizes 21 and 11 differ so that a swapped extent shows up.
        const bool along = mode <= 1;
        const float lineExtent = float(along ? 21 : 11);
        const float levelExtent = float(along ? 11 : 21);
        ImageBuffer::setLineLevelScale(m, &g);
        const float perLine = (lineExtent - 1.0f) / 4.0f;
        const float perLevel = (levelExtent - 1.0f) / 6.0f;
        EXPECT_EQ(scene->record.lineLevelScale.pixelsPerLine, perLine);
        EXPECT_EQ(scene->record.lineLevelScale.pixelsPerLevel, perLevel);
        g.levelTable.clear();
        g.sampleTable = {1};
        ImageBuffer::buildReversedLineTable(m, &g);
        // The level count is the value range, 6 - 0, and the line count is the beam count.
        ASSERT_EQ(g.levelTable.size(), 6);
        ASSERT_EQ(g.sampleTable.size(), 5);
        // Levels run backwards: with 10 / 6 pixels per level, level 0 lands at 5 * 1.67 = 8.33,
        // pixel 8, and level 5 at pixel 0. Lines keep their order in all four modes, unlike in the
        // index table below.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(g.levelTable[i], trunc32(double(float(6 - i - 1) * perLevel))) << mode << " " << i;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(g.sampleTable[i], trunc32(double(float(i) * perLine))) << mode << " " << i;

        ImageBuffer::setLinePixelScale(m, &g);
        // This scale is held in double, whereas the line level scale above is float, so each
        // expectation uses the type of its own table.
        const double p = double((along ? 21 : 11) - 1) / 4.0;
        EXPECT_EQ(scene->record.lineScale.pixelsPerLine, p);
        ImageBuffer::buildIndexTable(m, &g);
        ASSERT_EQ(g.sampleTable.size(), 5);
        for (unsigned i = 0; i < 5; ++i) {
            // Modes 1 and 3 are mirrored about a truncated origin. In mode 1, p is 5 and the
            // origin 20, so beam 0 gives 25 - 20 = 5, beam 1 gives 0 and later beams go negative.
            const int expected = mode == 0 || mode == 2 ? trunc32(double(i) * p)
                                                        : trunc32(double(5 - i) * p - double(unsigned(trunc32(4 * p))));
            EXPECT_EQ(g.sampleTable[int(i)], expected) << mode << " " << i;
        }
    }
    // Mode 1 from beam 0: one line width, then 0.
    m.beamCount = 2;
    g.layoutMode = 1;
    g.lastIndex = 2;
    ImageBuffer::setLinePixelScale(m, &g);
    ImageBuffer::buildIndexTable(m, &g);
    // Ends 0 and 2 give 20 / 2 = 10 pixels per line. Beam 0 is 2 * 10 - 10 and beam 1 is 10 - 10:
    // the origin follows the beam count less one, not the last index.
    EXPECT_EQ(g.sampleTable, QVector<qint32>({10, 0}));
    m.beamCount = 0;
    ImageBuffer::buildIndexTable(m, &g);
    EXPECT_TRUE(g.sampleTable.isEmpty());

    // Equal ends leave no scale: every line and level at pixel 0.
    m.beamCount = 3;
    g.lastIndex = g.firstIndex;
    g.valueHigh = g.valueLow;
    ImageBuffer::setLineLevelScale(m, &g);
    ImageBuffer::setLinePixelScale(m, &g);
    EXPECT_EQ(scene->record.lineLevelScale.pixelsPerLine, 0.0f);
    EXPECT_EQ(scene->record.lineLevelScale.pixelsPerLevel, 0.0f);
    EXPECT_EQ(scene->record.lineScale.pixelsPerLine, 0.0);
    ImageBuffer::buildIndexTable(m, &g);
    EXPECT_EQ(g.sampleTable, QVector<qint32>(3, 0));
    ImageBuffer::buildReversedLineTable(m, &g);
    // Equal value ends mean no levels at all, so this table is empty, while the line table still
    // has one zero for each beam.
    EXPECT_TRUE(g.levelTable.isEmpty());
    EXPECT_EQ(g.sampleTable, QVector<qint32>(3, 0));
}

using PixelTablesTest = ImageTableTest;

TEST_F(PixelTablesTest, everyPixelGetsTheOffsetOfItsLineAndSampleAlongRowsOrColumns)
{
    enum Builder {
        Rows,
        Columns,
        RowSkips,
        PixelSkips
    };
    const struct
    {
        Builder builder;
        int width, height;
        int sampleExtent, lineExtent, valuesPerLine;
    } cases[] = {
        {Rows, 5, 3, 7, 4, 2},       {Columns, 5, 3, 7, 4, 2},  {RowSkips, 4, 6, 9, 3, 5},
        {PixelSkips, 4, 6, 9, 3, 5}, {Columns, 3, 7, 1, 10, 6}, {Rows, 7, 2, 100, 1, 3},
    };
    for (const auto &c : cases) {
        useCanvas(c.width, c.height);
        ViewGeometry &g = scene->geometry;
        scene->record.pixelScale.sampleExtent = c.sampleExtent;
        scene->record.pixelScale.lineExtent = c.lineExtent;
        g.lineCount = c.valuesPerLine;
        // Sized for another image: the builder sizes it.
        g.sampleTable = QVector<qint32>(2, 0);
        const bool skips = c.builder == RowSkips || c.builder == PixelSkips;
        const bool rows = c.builder == Rows || c.builder == RowSkips;
        // The skip builders step by the values per line instead of the sample extent. Their cases
        // use 5 against 9, so reading the wrong one changes the offsets.
        const double s = skips ? c.valuesPerLine : c.sampleExtent;
        const double l = c.lineExtent;
        const int nr = c.height;
        const int nc = c.width;
        switch (c.builder) {
        case Rows:
            ImageBuffer::buildRowTable(scene->mapping, &g);
            break;
        case Columns:
            ImageBuffer::buildColumnTable(scene->mapping, &g);
            break;
        case RowSkips:
            ImageBuffer::buildRowTableSkips(scene->mapping, &g);
            break;
        case PixelSkips:
            ImageBuffer::buildPixelTableSkips(scene->mapping, &g);
            break;
        }
        ASSERT_EQ(g.sampleTable.size(), nr * nc) << c.builder;
        for (int r = 0; r < nr; ++r) {
            for (int j = 0; j < nc; ++j) {
                const int expected = rows
                    ? trunc32(double(j) / nc * s) + trunc32(double(unsigned(trunc32(r / double(nr) * l))) * s)
                    : trunc32(double(unsigned(trunc32(double(j) / nc * l))) * s
                              + double(unsigned(trunc32(double(r) / nr * s))));
                // The offsets are stored row by row for the column builders too; only the row
                // table changes its direction.
                EXPECT_EQ(g.sampleTable[r * nc + j], expected) << c.builder << " " << r << " " << j;
            }
        }
        // The row table holds the source line of each image row, or of each image column for the
        // column builders. Three columns over 10 lines give 0, 3 and 6.
        const int lines = rows ? nr : nc;
        ASSERT_EQ(g.rowTable.size(), lines);
        for (int k = 0; k < lines; ++k)
            EXPECT_EQ(g.rowTable[k], trunc32(double(k) / lines * l)) << c.builder << " " << k;
    }
}

TEST_F(PixelTablesTest, anImageWithoutRowsKeepsTheOffsetsAndOffsetsBeyond32BitsAreNoData)
{
    ViewGeometry &g = scene->geometry;
    for (bool rows : {true, false}) {
        useCanvas(4, 0);
        g.sampleTable = {1, 2, 3};
        // Stale entries show the difference between the tables: without rows the offsets stay
        // untouched, but the row table is emptied.
        g.rowTable = {9, 9};
        rows ? ImageBuffer::buildRowTable(scene->mapping, &g) : ImageBuffer::buildColumnTable(scene->mapping, &g);
        EXPECT_EQ(g.sampleTable, QVector<qint32>({1, 2, 3})) << rows;
        EXPECT_TRUE(g.rowTable.isEmpty()) << rows;
    }
    // Lines of 2^20 values over 2^20 lines: the offsets of the later lines
    // pass 2^31.
    useCanvas(2, 4);
    scene->record.pixelScale.sampleExtent = 1 << 20;
    scene->record.pixelScale.lineExtent = 1 << 20;
    ImageBuffer::buildRowTable(scene->mapping, &g);
    ASSERT_EQ(g.sampleTable.size(), 8);
    EXPECT_EQ(g.sampleTable[0], 0);
    EXPECT_EQ(g.sampleTable[1], 1 << 19);
    EXPECT_EQ(g.sampleTable[2], noData) << "row 1 starts at line 2^18, offset 2^38";
    EXPECT_EQ(g.sampleTable[7], noData);
    ImageBuffer::buildColumnTable(scene->mapping, &g);
    EXPECT_EQ(g.sampleTable[0], 0);
    EXPECT_EQ(g.sampleTable[1], noData);
    // No canvas: an empty image.
    g.canvas = nullptr;
    // The row table still holds the two columns of the previous build, so finding it empty proves
    // that it was cleared.
    ImageBuffer::buildColumnTable(scene->mapping, &g);
    EXPECT_TRUE(g.rowTable.isEmpty());
}

using ResamplingTest = ImageTableTest;

// The refresh of a view type that records what it was given.
const DataMapping *refreshedMapping = nullptr;
// Holds entry 1 of the level table, not entry 0, because entry 0 is 0 for every extent. It is -1
// when the table was too short or still had its old contents.
int refreshedFirstStart = -1;

void recordRefresh(const DataMapping &mapping, ViewGeometry *geometry)
{
    refreshedMapping = &mapping;
    refreshedFirstStart = geometry->levelTable.value(1, -1);
}

TEST_F(ResamplingTest, resamplingKeepsTheTableLengthAndTheLineStartsSpreadOverTheImage)
{
    ViewGeometry &g = scene->geometry;
    scene->mapping.sampleCount = 10;
    g.lineCount = 3;
    // The length is an input here: four entries spread over 10 samples give 0, 2.5, 5 and 7.5,
    // truncated. The value table below spreads the same four over 3 lines, and an empty table
    // stays empty.
    g.sampleTable = QVector<qint32>(4, -1);
    ImageBuffer::buildSampleTable(scene->mapping, &g);
    EXPECT_EQ(g.sampleTable, QVector<qint32>({0, 2, 5, 7}));
    ImageBuffer::buildValueTable(scene->mapping, &g);
    EXPECT_EQ(g.sampleTable, QVector<qint32>({0, 0, 1, 2}));
    g.sampleTable.clear();
    ImageBuffer::buildSampleTable(scene->mapping, &g);
    EXPECT_TRUE(g.sampleTable.isEmpty());

    useCanvas(10, 7);
    for (int mode : {0, 1, 2, 3, 4}) {
        g.layoutMode = mode;
        g.levelTable = QVector<qint32>(3, -1);
        // Reset in each pass, or the pointer recorded by the previous mode would satisfy the check
        // even if the refresh were not called.
        refreshedMapping = nullptr;
        ImageBuffer::fitToImage(scene->mapping, &g, recordRefresh);
        // Modes 0 and 1 spread the starts over the width, giving 0, 3, 6; every other mode tested,
        // 4 included, uses the height, giving 0, 2, 4.
        const double e = mode <= 1 ? 10 : 7;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(g.levelTable[i], trunc32(double(i) / 3.0 * e)) << mode << " " << i;
        EXPECT_EQ(refreshedMapping, &scene->mapping) << "the refresh runs last, on the new table";
        EXPECT_EQ(refreshedFirstStart, g.levelTable[1]);
    }
    // The refresh is optional: with a null one the table is still filled, here for mode 4 left by
    // the loop.
    ImageBuffer::fitToImage(scene->mapping, &g, nullptr);
    EXPECT_EQ(g.levelTable, QVector<qint32>({0, 2, 4}));
}

} // namespace imagebuffertest
