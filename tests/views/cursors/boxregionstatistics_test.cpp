// The box measurements on small grids and beams worked out by hand: which
// samples count, which extremes are kept, which samples make the defect
// zone, and that degenerate rows, beams and boxes read nothing outside the
// rows and give only finite numbers.
#include "views/cursors/boxregionstatistics.h"

#include "views/cursors/hviewcursor.h"

#include "document/frames/sampleblock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace boxregionstatisticstest {

using namespace boxregion;

SampleBlock rowOf(const std::vector<qint16> &samples)
{
    SampleBlock row = SampleBlock::owning(quint32(samples.size()), 0, 0, 0);
    qint16 *out = row.mutableSamples();
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = samples[i];
    return row;
}

QList<SampleBlock> gridOf(const std::vector<std::vector<qint16>> &rows)
{
    QList<SampleBlock> grid;
    for (const auto &row : rows)
        grid.append(rowOf(row));
    return grid;
}

ExtentRect extentOf(double x, double y, double width, double height)
{
    ExtentRect extent;
    extent.x = x;
    extent.y = y;
    extent.width = width;
    extent.height = height;
    return extent;
}

// A grid of R rows of M samples shown over (0, 0, R, M), so that row r lies
// at r + 0.5 and sample j at j + 0.5, with the box over all of it.
GridRegionInput wholeGrid(int rows, int samples)
{
    GridRegionInput input;
    input.dataRect = QRectF(0.0, 0.0, rows, samples);
    input.dataExtent = extentOf(0.0, 0.0, rows, samples);
    input.readingExtent = extentOf(0.0, 0.0, rows, samples);
    input.boxArea = double(rows) * samples;
    input.scanAxisStep = 1.0;
    input.divisor = samples;
    return input;
}

qint16 percentSample(double percent)
{
    return qint16(std::lround(percent / HViewCursor::sampleToAmplitude));
}

bool allFinite(const RegionStatistics &s, const ZoneResult &z)
{
    for (double v : {s.minValue, s.maxValue, s.meanPercent, s.stdDevPercent, s.zonePercent, s.maxPosition[0],
                     s.maxPosition[1], z.zoneArea, z.x1, z.x2, z.y1, z.y2})
        if (!std::isfinite(v))
            return false;
    return true;
}

struct GridCase
{
    std::string name;
    std::vector<std::vector<qint16>> rows;
    // Changes to the whole grid's input.
    void (*adjust)(GridRegionInput &);
    bool found;
    int count;
    std::array<int, 2> maxIndex;
    std::array<int, 2> minIndex;
    double zoneArea;
};

void noChange(GridRegionInput &)
{
}

void rangeFiftyToEightyAbsolute(GridRegionInput &input)
{
    input.criteria.detectionMode = AnnotationCriteria::amplitudeRange;
    input.criteria.minAmplitude = 50.0;
    input.criteria.maxAmplitude = 80.0;
    input.criteria.absolute = true;
}

void rangeFiftyToEightySigned(GridRegionInput &input)
{
    rangeFiftyToEightyAbsolute(input);
    input.criteria.absolute = false;
}

void halfOfMaximumInverted(GridRegionInput &input)
{
    input.criteria.attenuation = 6.0;
    input.criteria.inverted = true;
}

void secondRowOnly(GridRegionInput &input)
{
    input.dataExtent = extentOf(1.2, 0.0, 0.6, 4.0);
}

void noSampleCount(GridRegionInput &input)
{
    input.divisor = 0;
}

void boxOfNoWidth(GridRegionInput &input)
{
    input.readingExtent.width = 0.0;
    input.boxArea = 0.0;
}

TEST(BoxRegionStatistics, gridCountsKeepsExtremesAndFindsTheZone)
{
    const qint16 sixty = percentSample(60.0);
    const std::vector<GridCase> cases = {
        // Ties: the later maximum, the earlier minimum. The zone (at least
        // half the maximum) holds three of the six cells of a box of 6.
        {"ties", {{10, 50, 20}, {50, 10, 30}}, noChange, true, 6, {1, 0}, {0, 0}, 3.0},
        // Reserved codes above 32752 in magnitude are neither counted nor
        // compared, though they would be the extremes.
        {"reserved codes", {{32753, 100}, {-32760, 200}}, noChange, true, 2, {1, 1}, {0, 1}, 2.0},
        // -60 % lies in the zone from 50 to 80 % by its magnitude: one cell
        // of the two, half the box.
        {"absolute range", {{qint16(-sixty), 1000}}, rangeFiftyToEightyAbsolute, true, 2, {0, 1}, {0, 0}, 1.0},
        {"signed range", {{qint16(-sixty), 1000}}, rangeFiftyToEightySigned, true, 2, {0, 1}, {0, 0}, 0.0},
        // Half the maximum of 1000 is 500: inverted keeps 500 and 400.
        {"inverted threshold", {{1000, 500, 400, 800}}, halfOfMaximumInverted, true, 4, {0, 0}, {0, 2}, 2.0},
        // Not inverted keeps 1000, 500 and 800.
        {"threshold", {{1000, 500, 400, 800}}, noChange, true, 4, {0, 0}, {0, 2}, 3.0},
        {"second row only", {{900, 1}, {5, 7}, {800, 2}}, secondRowOnly, true, 2, {1, 1}, {1, 0}, 2.0 * 6.0 / 2.0},
        {"all reserved", {{32767, -32768}}, noChange, false, 0, {0, 0}, {0, 0}, 0.0},
        {"no sample count", {{1, 2}}, noSampleCount, false, 0, {0, 0}, {0, 0}, 0.0},
        {"rows of no samples", {{}, {}}, noChange, false, 0, {0, 0}, {0, 0}, 0.0},
        {"box of no width", {{100, 300}}, boxOfNoWidth, true, 2, {0, 1}, {0, 0}, 0.0},
    };
    for (const GridCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<SampleBlock> rows = gridOf(c.rows);
        int longest = 0;
        for (const auto &row : c.rows)
            longest = std::max(longest, int(row.size()));
        GridRegionInput input = wholeGrid(int(c.rows.size()), std::max(longest, 1));
        c.adjust(input);
        RegionStatistics statistics;
        ZoneResult zone;
        EXPECT_EQ(gridRegionStatistics(rows, input, statistics, zone), c.found);
        EXPECT_EQ(statistics.count, c.count);
        EXPECT_TRUE(allFinite(statistics, zone));
        if (!c.found)
            continue;
        EXPECT_EQ(statistics.maxIndex, c.maxIndex);
        EXPECT_EQ(statistics.minIndex, c.minIndex);
        EXPECT_DOUBLE_EQ(zone.zoneArea, c.zoneArea);
    }
}

TEST(BoxRegionStatistics, gridMeanDeviationAndZoneCorners)
{
    // Samples 25 % and 75 %: mean 50, deviation 25; the zone (at least half
    // of the maximum) is the second sample of the only row, the right half
    // of the reading extent from 10 to 30.
    const QList<SampleBlock> rows = gridOf({{percentSample(25.0), percentSample(75.0)}});
    GridRegionInput input = wholeGrid(1, 2);
    input.readingExtent = extentOf(10.0, 100.0, 20.0, 40.0);
    RegionStatistics statistics;
    ZoneResult zone;
    ASSERT_TRUE(gridRegionStatistics(rows, input, statistics, zone));
    EXPECT_NEAR(statistics.meanPercent, 50.0, 1e-2);
    EXPECT_NEAR(statistics.stdDevPercent, 25.0, 1e-2);
    EXPECT_NEAR(statistics.zonePercent, 50.0, 1e-9);
    // Along the single row the index extent has no width: both corners at
    // the reading extent's x; along the samples the zone spans index 1 of
    // an extent from 0 to 1.
    EXPECT_DOUBLE_EQ(zone.x1, 10.0);
    EXPECT_DOUBLE_EQ(zone.x2, 10.0);
    EXPECT_DOUBLE_EQ(zone.y1, 140.0);
    EXPECT_DOUBLE_EQ(zone.y2, 140.0);
}

// One beam of ten samples from (0, 0) down to (0, 10), and beam 1 beside
// it at x = 1: the zone by depth on the grid's depth views uses the same
// per-beam table.
void depthRows(QList<SampleBlock> &rows)
{
    SampleBlock row = rowOf({9000, 100, 5000});
    row.setSourceIndices({0, 0, 0});
    row.setGateIndices(0, 8, 0);
    row.setGateIndices(0, 32, 1);
    row.setGateIndices(0, 48, 2);
    rows.append(row);
}

TEST(BoxRegionStatistics, depthViewsChooseTheZoneByDepth)
{
    QList<SampleBlock> rows;
    depthRows(rows);
    GridRegionInput input = wholeGrid(1, 3);
    input.depthView = true;
    input.dataKind = 4;
    input.divisor = 64;
    BeamSpan beam;
    beam.startDepth = 0.0;
    beam.endDepth = 64.0;
    input.beams = {beam};
    // An amplitude range that no sample meets: on a depth view only the
    // depths from 20 to 40 count, which is the middle sample's 32.
    input.criteria.detectionMode = AnnotationCriteria::amplitudeRange;
    input.criteria.minAmplitude = 99.0;
    input.criteria.maxAmplitude = 100.0;
    input.criteria.minDepth = 20.0;
    input.criteria.maxDepth = 40.0;
    RegionStatistics statistics;
    ZoneResult zone;
    ASSERT_TRUE(gridRegionStatistics(rows, input, statistics, zone));
    EXPECT_DOUBLE_EQ(zone.zoneArea, 1.0);
    // The extremes are the deepest and the shallowest sample.
    EXPECT_EQ(statistics.maxValue, 5000);
    EXPECT_EQ(statistics.minValue, 9000);
}

// Beams b = 0, 1 of n = 10 samples from (b, 0) to (b, 10): sample i lies
// at (b, i).
QVector<BeamSpan> columnBeams(int count, double length = 10.0)
{
    QVector<BeamSpan> beams;
    for (int b = 0; b < count; ++b) {
        BeamSpan beam;
        beam.start = {double(b), 0.0};
        beam.end = {double(b), length};
        beams.append(beam);
    }
    return beams;
}

std::vector<qint16> rampOf(int count)
{
    std::vector<qint16> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back(qint16(100 * (i + 1)));
    return samples;
}

struct BeamCase
{
    std::string name;
    int rowLength;
    QVector<BeamSpan> beams;
    int samplesPerBeam;
    ExtentRect box;
    bool found;
    int count;
    std::array<int, 2> maxIndex;
};

TEST(BoxRegionStatistics, beamsReadTheSamplesBetweenTheirCrossings)
{
    QVector<BeamSpan> noLength = columnBeams(2, 0.0);
    const std::vector<BeamCase> cases = {
        // Beam 0 crosses y = 2.5 and 6.5: samples 3 to 6; beam 1 misses.
        {"one beam crosses", 20, columnBeams(2), 10, extentOf(-0.5, 2.5, 1.0, 4.0), true, 4, {0, 6}},
        {"both beams cross", 20, columnBeams(2), 10, extentOf(-0.5, 2.5, 2.0, 4.0), true, 8, {1, 6}},
        {"no beam crosses", 20, columnBeams(2), 10, extentOf(3.0, 2.5, 1.0, 4.0), false, 0, {0, 0}},
        // The row holds beam 1's samples up to 14 only: 3 and 4 of it.
        {"row shorter than the beams", 15, columnBeams(2), 10, extentOf(0.5, 2.5, 1.0, 6.0), true, 2, {1, 4}},
        {"beams of no length", 20, noLength, 10, extentOf(-1.0, -1.0, 4.0, 4.0), false, 0, {0, 0}},
        {"no samples per beam", 20, columnBeams(2), 0, extentOf(-0.5, 2.5, 2.0, 4.0), false, 0, {0, 0}},
        {"box past the beams' ends", 20, columnBeams(2), 10, extentOf(-0.5, 8.5, 1.0, 40.0), true, 1, {0, 9}},
    };
    for (const BeamCase &c : cases) {
        SCOPED_TRACE(c.name);
        QList<SampleBlock> rows{rowOf(rampOf(c.rowLength))};
        BeamRegionInput input;
        input.beams = c.beams;
        input.samplesPerBeam = c.samplesPerBeam;
        input.box = c.box;
        input.boxArea = c.box.width * c.box.height;
        input.readingExtent = c.box;
        input.spanX = c.box.width;
        input.spanY = c.box.height;
        RegionStatistics statistics;
        ZoneResult zone;
        EXPECT_EQ(beamRegionStatistics(rows, input, statistics, zone), c.found);
        EXPECT_EQ(statistics.count, c.count);
        EXPECT_TRUE(allFinite(statistics, zone));
        if (c.found) {
            EXPECT_EQ(statistics.maxIndex, c.maxIndex);
        }
    }
}

TEST(BoxRegionStatistics, beamZoneAreaIsPitchTimesStep)
{
    // Two beams one apart, steps of 1: each zone cell is 1 by 1. The ramp
    // 100..1000 on beam 0 and 1100..2000 on beam 1; the box holds samples
    // 3 to 6 of both, maximum 1700, threshold 850: 1400 to 1700 of beam 1.
    QList<SampleBlock> rows{rowOf(rampOf(20))};
    BeamRegionInput input;
    input.beams = columnBeams(2);
    input.samplesPerBeam = 10;
    input.box = extentOf(-0.5, 2.5, 2.0, 4.0);
    input.boxArea = 8.0;
    input.readingExtent = extentOf(0.0, 0.0, 2.0, 4.0);
    input.spanX = 2.0;
    input.spanY = 4.0;
    input.corner1 = -0.5;
    input.corner3 = 2.5;
    RegionStatistics statistics;
    ZoneResult zone;
    ASSERT_TRUE(beamRegionStatistics(rows, input, statistics, zone));
    EXPECT_EQ(statistics.maxValue, 1700);
    EXPECT_EQ(statistics.minValue, 400);
    EXPECT_DOUBLE_EQ(zone.zoneArea, 4.0);
    EXPECT_DOUBLE_EQ(statistics.zonePercent, 50.0);
    // The zone's positions x 1, y 3 to 6, in the reading extent.
    EXPECT_DOUBLE_EQ(zone.x1, 1.5);
    EXPECT_DOUBLE_EQ(zone.x2, 1.5);
    EXPECT_DOUBLE_EQ(zone.y1, 0.5);
    EXPECT_DOUBLE_EQ(zone.y2, 3.5);

    // A box of no length along either side keeps both corners at the
    // reading extent's origin.
    input.spanX = 0.0;
    input.spanY = 0.0;
    ASSERT_TRUE(beamRegionStatistics(rows, input, statistics, zone));
    EXPECT_DOUBLE_EQ(zone.x1, 0.0);
    EXPECT_DOUBLE_EQ(zone.x2, 0.0);
    EXPECT_DOUBLE_EQ(zone.y1, 0.0);
    EXPECT_DOUBLE_EQ(zone.y2, 0.0);
}

TEST(BoxRegionStatistics, pointGroupGathersThePointCursorsInside)
{
    const ExtentRect box = extentOf(0.0, 0.0, 10.0, 10.0);
    // None inside: the box area and the box's own extents.
    const PointGroupResult empty = pointGroupRegion({{"outside", Point2D(20.0, 20.0)}}, box, 100.0);
    EXPECT_TRUE(empty.memberIds.isEmpty());
    EXPECT_DOUBLE_EQ(empty.zoneArea, 100.0);
    EXPECT_EQ(empty.firstExtent, (std::array<double, 2>{0.0, 10.0}));
    EXPECT_EQ(empty.thirdExtent, (std::array<double, 2>{0.0, 10.0}));

    // A square of four on the edges and corners, one inside it and one
    // outside the box: the hull's ids counter-clockwise from the lowest x.
    const PointGroupResult square = pointGroupRegion({{"inner", Point2D(5.0, 5.0)},
                                                      {"top", Point2D(2.0, 8.0)},
                                                      {"far", Point2D(11.0, 5.0)},
                                                      {"right", Point2D(10.0, 2.0)},
                                                      {"low", Point2D(2.0, 2.0)},
                                                      {"corner", Point2D(10.0, 8.0)}},
                                                     box, 100.0);
    EXPECT_EQ(square.memberIds, (QStringList{"low", "right", "corner", "top"}));
    EXPECT_DOUBLE_EQ(square.zoneArea, 48.0);
    EXPECT_EQ(square.firstExtent, (std::array<double, 2>{2.0, 10.0}));
    EXPECT_EQ(square.thirdExtent, (std::array<double, 2>{2.0, 8.0}));
}

TEST(BoxRegionStatistics, plainOperations)
{
    EXPECT_DOUBLE_EQ(percentOf(3.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(percentOf(3.0, 12.0), 25.0);

    struct DbCase
    {
        double sample;
        double reference;
        double gain;
        bool available;
        double db;
    };
    // 16384 is 50 % of the full scale.
    const DbCase dbCases[] = {
        {16384.0, 1.0, 0.0, true, 20.0 * std::log10(50.0)},
        {16384.0, 1.0, 20.0, true, 20.0 * std::log10(5.0)},
        {-16384.0, 1.0, 0.0, true, 20.0 * std::log10(50.0)},
        {16384.0, 0.0, 0.0, false, 0.0},
        {16384.0, -1.0, 0.0, false, 0.0},
        {0.0, 1.0, 0.0, false, 0.0},
        {16384.0, 1e-300, 0.0, false, 0.0},
    };
    for (const DbCase &c : dbCases) {
        SCOPED_TRACE(c.sample);
        SCOPED_TRACE(c.reference);
        double db = -1.0;
        EXPECT_EQ(amplitudeDb(c.sample, c.reference, c.gain, db), c.available);
        EXPECT_NEAR(db, c.available ? c.db : -1.0, 1e-9);
    }

    EXPECT_EQ(scanPositionIndex(3, 4, false, 5), 7u);
    EXPECT_EQ(scanPositionIndex(3, 4, true, 5), 2u);
    EXPECT_EQ(scanPositionIndex(3, 4, true, 0), 7u);

    SampleBlock row = rowOf({1, 2});
    row.setSourceIndices({130, 7});
    row.setGateIndices(5, 12, 0);
    EXPECT_EQ(cellValue(row, 0, 64, 3), 130 % 64);
    EXPECT_EQ(cellValue(row, 0, 0, 3), 0);
    EXPECT_EQ(cellValue(row, 0, 64, 4), 7);
    EXPECT_EQ(cellValue(row, 5, 64, 3), 0);
}

} // namespace boxregionstatisticstest
