// The colour steps on a canvas of a few pixels with hand-made sample tables:
// the level and fraction indexes of the colour table, samples coloured into
// the image and into the line buffer with the threshold, pixels without data,
// and indexes beyond the samples or the line buffer, which take the no-data
// colour or are skipped instead of reading or writing outside the data.
#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstepcolour.h"

#include "document/frames/sampleblock.h"

#include "renderstepscene.h"

#include <cmath>
#include <limits>

namespace renderstepcolourtest {

using namespace imageconstants;

// Levels go in steps of eight. A sample v from 0 up takes 4095 + v / 8 and a negative one down to
// -32752 takes (v + 32752) / 8, both cut to a whole number: 7 gives 4095, 8 gives 4096 and -9
// gives 32743 / 8 = 4092. Anything lower stays at 0. The codes 32753 to 32755 take entries 8190 to
// 8192, and larger samples fall back to the top level, 8189.
TEST(ColourIndexTest, levelsAndFractionsFallOnTheirColourLevelsAndCodesOnTheirColours)
{
    const struct
    {
        int sample;
        int index;
    } levels[] = {{-32768, 0},   {-32753, 0},   {-32752, 0},   {-32745, 0},   {-32744, 1},  {-9, 4092},
                  {-8, 4093},    {-1, 4093},    {0, 4095},     {7, 4095},     {8, 4096},    {32752, 8189},
                  {32753, 8190}, {32754, 8191}, {32755, 8192}, {32756, 8189}, {32767, 8189}};
    for (const auto &c : levels)
        EXPECT_EQ(levelIndex(c.sample), c.index) << c.sample;
    // The counter is an int because a qint16 cannot pass 32767, so the loop would never end. Entry
    // 4094 stays unused because -1 gives 4093 and 0 already gives 4095.
    for (int v = -32768; v <= 32767; ++v)
        ASSERT_NE(levelIndex(v), 4094) << "no sample gives the level between -1 and 0: " << v;

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A fraction stands for the level 32752 x fraction: 0.5 is 16376, which gives 4095 + 2047 =
    // 6142. Values outside 0 to 1, infinities included, are held at the ends. NaN has to land on
    // 4095 explicitly, since it compares false with both limits and has no defined conversion to
    // int.
    const struct
    {
        double fraction;
        int index;
    } fractions[] = {{0.0, 4095}, {1.0, 8189},  {0.5, 4095 + 16376 / 8},    {-0.3, 4095}, {1.7, 8189}, {nan, 4095},
                     {inf, 8189}, {-inf, 4095}, {1.0 / 32752.0 * 8.0, 4096}};
    for (const auto &c : fractions)
        EXPECT_EQ(fractionIndex(c.fraction), c.index) << c.fraction;
}

using ColourStepTest = RenderStepTest;

TEST_F(ColourStepTest, everyPixelWithASampleTakesItsColourAndOthersKeepTheirsOrShowNoData)
{
    const qint16 samples[] = {0, 32752, -32752, 32753, 8, -1};
    const int count = 6;
    // Row-major 4 x 3; two pixels without data, one index beyond the
    // samples, one negative; the table is one pixel short of the image.
    scene.geometry.sampleTable = {0, 1, 2, 3, 4, 5, noData, 6, -1, noData, 5, 4000000};
    // Each entry follows table, then sample, then colour: pixel 10 holds index 5, sample 5 is -1,
    // and that gives entry 4093. A noData pixel keeps the ground, while -1, 6 (equal to the count)
    // and 4000000 are bad indexes and take the no-data colour, entry 8190.
    const QRgb expected[] = {entry(4095), entry(8189), entry(0),    entry(8190), entry(4096), entry(4093),
                             ground,      entry(8190), entry(8190), ground,      entry(4093), entry(8190)};
    colourSamplesToImageStep(scene.mapping, &scene.geometry, samples, count, &output, &outputCount);
    const QImage image = shown();
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(image.pixel(p % 4, p / 4), expected[p]) << p;
    EXPECT_EQ(outputCount, -1) << "the count is left as it was";
    EXPECT_NE(output, nullptr);

    // A short table leaves the remaining pixels alone.
    scene.geometry.sampleTable = {1};
    // Without this the second pixel would still show entry 8189 from the first run, and the check
    // that it is left alone would fail.
    canvas->clear();
    colourSamplesToImageStep(scene.mapping, &scene.geometry, samples, count, &output, &outputCount);
    EXPECT_EQ(shown().pixel(0, 0), entry(8189));
    EXPECT_EQ(shown().pixel(1, 0), ground);

    // A null input is handed on as a null output with count 0, so a following step sees that there
    // is nothing to work on.
    colourSamplesToImageStep(scene.mapping, &scene.geometry, nullptr, count, &output, &outputCount);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
}

TEST_F(ColourStepTest, lineStepsColourTheLineBufferWithTheThresholdAndWriteOnlyInsideIt)
{
    ViewPaletteState &palette = scene.geometry.palette;
    const qint16 samples[] = {50, -150, 100, 32755, 0, 7};
    // The threshold is inclusive: with magnitude 100 the sample 100 keeps its level colour and
    // -150 does too, while 50 takes entry 8192. The code 32755 has that same entry as its own
    // colour, so it looks the same with or without a threshold.
    const struct
    {
        qint16 threshold;
        int count;
        int bufferCount;
        QVector<QRgb> line;
    } cases[] = {
        // A negative threshold works by its magnitude.
        {-100,
         4,
         6,
         {entry(8192), entry(levelIndex(-150)), entry(levelIndex(100)), entry(8192), 0xFF111111, 0xFF111111}},
        {0,
         6,
         6,
         {entry(levelIndex(50)), entry(levelIndex(-150)), entry(levelIndex(100)), entry(8192), entry(4095),
          entry(4095)}},
        // No samples: nothing written.
        {0, 0, 2, {0xFF111111, 0xFF111111}},
        // More samples than the buffer holds: the writes beyond it are skipped.
        {0, 6, 3, {entry(levelIndex(50)), entry(levelIndex(-150)), entry(levelIndex(100))}},
    };
    for (const auto &c : cases) {
        resizeBuffer(&palette, c.bufferCount, 0xFF111111);
        // Resizing only notes the size and fill value; the buffer itself appears when a step runs.
        // The case without samples therefore still expects two fill values, not an empty buffer.
        EXPECT_TRUE(palette.buffer.isEmpty());
        scene.geometry.amplitudeThreshold = c.threshold;
        colourSamplesToLineStep(scene.mapping, &scene.geometry, samples, c.count, &output, &outputCount);
        EXPECT_EQ(palette.buffer, c.line) << c.threshold << " " << c.bufferCount;
        EXPECT_EQ(output, samples);
        // The count passed on is that of the input, even where the buffer took fewer: 6 samples
        // into 3 entries still report 6.
        EXPECT_EQ(outputCount, c.count);
    }

    resizeBuffer(&palette, 5, 0xFF111111);
    fillLineStep(scene.mapping, &scene.geometry, samples, 3, &output, &outputCount);
    EXPECT_EQ(palette.buffer, QVector<QRgb>({entry(8192), entry(8192), entry(8192), 0xFF111111, 0xFF111111}));
    // The count of 9 exceeds both the 5 buffer entries and the 6 samples, so the step must limit
    // its writes and must not read the samples. The buffer is not resized in between; the last two
    // entries show the new writes.
    fillLineStep(scene.mapping, &scene.geometry, samples, 9, &output, &outputCount);
    EXPECT_EQ(palette.buffer, QVector<QRgb>(5, entry(8192)));
    colourSamplesToLineStep(scene.mapping, &scene.geometry, nullptr, 3, &output, &outputCount);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
}

TEST_F(ColourStepTest, rangeStepsColourTheGivenSamplesOrTheRecordsLinesByTheirRangeValues)
{
    ViewPaletteState &palette = scene.geometry.palette;
    DataMapping &m = scene.mapping;
    scene.geometry.lineCount = 3;
    m.indexAxisStart = 0.0;
    m.indexAxisStep = 1.0;
    m.indexAxisPosition = 2.0; // index-axis cell 2
    // The same cell as the mapping's position, so the steps keep the buffer as prepared. With
    // another value they would start a fresh one and the untouched entries would no longer hold
    // the keep colour.
    record.lastPosition = 2;
    record.samples = {10, 20, 30, 40, 32753};
    const qint16 samples[] = {0, 8, 16, 24, 32, 40, 48, 56};
    const QRgb keep = 0xFF111111;
    const auto level = [](int v) { return entry(levelIndex(v)); };
    // The two steps read different data when the range is set: the plain one colours buffer entry
    // i from record sample i, starting at lineOffset, and the threshold one colours from the input
    // samples. With a first value of -1 and the others set, the plain step writes nothing but the
    // threshold step colours the whole input.
    const struct
    {
        std::array<int, 4> range;
        qint64 lineOffset;
        qint16 threshold;
        QVector<QRgb> plain;      // colourRangeToLineStep
        QVector<QRgb> threshold_; // colourRangeToLineThresholdStep
    } cases[] = {
        {{-1, -1, -1, -1},
         0,
         10,
         {level(0), level(8), level(16), level(24), level(32), level(40)},
         {entry(8192), entry(8192), level(16), level(24), level(32), level(40)}},
        // The lines from lineOffset: the record's samples; one beyond them.
        {{1, 0, 1, 2},
         2,
         0,
         {keep, keep, level(30), level(40), entry(8190), keep},
         // Lines 1 to 2 of block 1: samples 4 and 5.
         {keep, keep, keep, keep, level(32), level(40)}},
        // A range beyond the buffer and the samples writes inside only.
        {{2, 0, -4, 9},
         4,
         0,
         {keep, keep, keep, keep, level(32753), entry(8190)},
         {keep, keep, level(16), level(24), level(32), level(40)}},
        // Some range values unset: nothing for the plain step.
        {{-1, 0, 1, 2},
         0,
         0,
         {keep, keep, keep, keep, keep, keep},
         {level(0), level(8), level(16), level(24), level(32), level(40)}},
    };
    for (const auto &c : cases) {
        record.rangeValues = c.range;
        record.lineOffset = c.lineOffset;
        scene.geometry.amplitudeThreshold = c.threshold;
        resizeBuffer(&palette, 6, keep);
        colourRangeToLineStep(m, &scene.geometry, samples, 6, &output, &outputCount, record);
        // A step that writes nothing may leave the buffer uncreated, which counts here as six
        // untouched entries.
        EXPECT_EQ(palette.buffer.isEmpty() ? QVector<QRgb>(6, keep) : palette.buffer, c.plain) << c.range[0];
        EXPECT_EQ(output, samples);
        resizeBuffer(&palette, 6, keep);
        outputCount = -1;
        colourRangeToLineThresholdStep(m, &scene.geometry, samples, 6, &output, &outputCount, record);
        EXPECT_EQ(palette.buffer.isEmpty() ? QVector<QRgb>(6, keep) : palette.buffer, c.threshold_) << c.range[0];
        EXPECT_EQ(output, samples);
    }
    // A new index-axis cell starts a fresh buffer of fill value 0.
    record.rangeValues = {-1, -1, -1, -1};
    resizeBuffer(&palette, 4, keep);
    // This write makes the buffer exist with old content at entry 3, so the 0 expected there shows
    // that the content was dropped, not just left unwritten.
    bufferWrite(&palette, 3, entry(1));
    m.indexAxisPosition = 5.0;
    colourRangeToLineStep(m, &scene.geometry, samples, 2, &output, &outputCount, record);
    EXPECT_EQ(palette.buffer, QVector<QRgb>({level(0), level(8), 0, 0}));
    EXPECT_EQ(record.lastPosition, 2) << "the step does not move the record's position";
}

TEST_F(ColourStepTest, clearingTheCanvasPassesOnlyARealInputThrough)
{
    const qint16 samples[] = {1};
    canvas->lock();
    canvas->image()->fill(0xFF010101);
    canvas->unlock();
    // A recognisable address that is neither null nor the samples, to show that a null input
    // leaves the output alone here, unlike in the colour steps. The canvas is cleared in both
    // cases.
    output = &owner;
    clearCanvasStep(scene.mapping, &scene.geometry, nullptr, 1, &output, &outputCount);
    EXPECT_EQ(shown().pixel(1, 1), ground);
    EXPECT_EQ(output, &owner);
    EXPECT_EQ(outputCount, -1);
    clearCanvasStep(scene.mapping, &scene.geometry, samples, 1, &output, &outputCount);
    EXPECT_EQ(output, samples);
    EXPECT_EQ(outputCount, 1);
}

} // namespace renderstepcolourtest

namespace renderstepblockstest {

using namespace imageconstants;

using BlocksStepTest = RenderStepTest;

TEST_F(BlocksStepTest, everyPixelShowsItsSampleOfItsBlockAndNoDataWhereTheBlockOrSampleIsMissing)
{
    // Beams of 4 samples: beam 0 full, beam 1 no block, beam 2 two samples.
    QList<SampleBlock> blocks;
    blocks.append(SampleBlock::owning(4, 0, 0, 0));
    blocks.append(SampleBlock());
    blocks.append(SampleBlock::owning(2, 0, 0, 0));
    qint16 *beam0 = blocks[0].mutableSamples();
    beam0[0] = 100;
    beam0[1] = 10;
    beam0[2] = -32752;
    beam0[3] = 32754;
    blocks[2].mutableSamples()[1] = 8;
    record.samplesPerBeam = 4;
    scene.geometry.amplitudeThreshold = -20;
    scene.geometry.sampleTable = {0, 1, 2, 3, 4, 9, 10, 8, 12, -1, noData, 3};
    // A table index splits into beam index / 4 and sample index % 4. Index 9 is beam 2, sample 1,
    // whose 8 is below the threshold of 20; index 10 is sample 2 of a beam that has two; index 4
    // falls in the beam without a block and 12 in a beam past the third. Unlike the plain image
    // step, this one paints noData pixels with entry 8190 too.
    const QRgb expected[] = {entry(levelIndex(100)),
                             entry(8192),
                             entry(0),
                             entry(8191),
                             entry(8190),
                             entry(8192),
                             entry(8190),
                             entry(8192),
                             entry(8190),
                             entry(8190),
                             entry(8190),
                             entry(8191)};
    blocksToImageStep(scene.mapping, &scene.geometry, &blocks, 3, &output, &outputCount, record);
    EXPECT_NE(output, nullptr);
    EXPECT_EQ(outputCount, -1);
    QImage image = shown();
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(image.pixel(p % 4, p / 4), expected[p]) << p;
    // Sample 1 of beam 2 lies inside its block.
    scene.geometry.sampleTable[0] = 9;
    // With the threshold still at magnitude 20 the sample 8 would show entry 8192 instead of its
    // level, 4096.
    scene.geometry.amplitudeThreshold = 0;
    blocksToImageStep(scene.mapping, &scene.geometry, &blocks, 3, &output, &outputCount, record);
    EXPECT_EQ(shown().pixel(0, 0), entry(levelIndex(8)));

    canvas->clear();
    // With no samples per beam an index cannot be divided into beam and sample, so the step must
    // return before drawing and leaves the output as it was.
    record.samplesPerBeam = 0;
    output = &owner;
    blocksToImageStep(scene.mapping, &scene.geometry, &blocks, 3, &output, &outputCount, record);
    EXPECT_EQ(shown().pixel(0, 0), ground);
    EXPECT_EQ(output, &owner);
    // The beam size is still 0 here, so a null input takes precedence and clears the output.
    blocksToImageStep(scene.mapping, &scene.geometry, nullptr, 3, &output, &outputCount, record);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
}

} // namespace renderstepblockstest
