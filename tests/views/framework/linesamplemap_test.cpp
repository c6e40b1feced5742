// The samples of the beams that fall inside a box land on the lines they
// project onto, gaps between filled lines take the nearer neighbour's
// samples, and boxes or beams that give no samples leave the lines empty.
#include "views/framework/linesamplemap.h"

#include <gtest/gtest.h>

namespace linesamplemaptest {

using Direction = LineSampleMap::Direction;

// A beam from (x, depth) to (x2, depth2) in part coordinates (x, z).
ProfileSegment beam(double x, double depth, double x2, double depth2)
{
    ProfileSegment segment;
    segment.nearPoint = Point3D(x, 0.0, depth);
    segment.farPoint = Point3D(x2, 0.0, depth2);
    return segment;
}

// The global sample indexes of each line.
QList<QList<qint32>> samplesOf(const QList<FrameSampleList> &lines)
{
    QList<QList<qint32>> result;
    for (const FrameSampleList &line : lines) {
        QList<qint32> samples;
        for (const auto &position : line.positions())
            samples.append(position.first);
        result.append(samples);
    }
    return result;
}

// Samples first to last of the beam, of ten samples each.
QList<qint32> run(int beam, int first, int last)
{
    QList<qint32> samples;
    for (int k = first; k <= last; ++k)
        samples.append(beam * 10 + k);
    return samples;
}

TEST(LineSampleMapTest, samplesInsideTheBoxLandOnTheirLines)
{
    struct Case
    {
        const char *name;
        BeamProfile profile;
        LineSampleMap::Box box;
        int lineCount;
        Direction direction;
        QList<QList<qint32>> expected;
    };
    // Beams of ten samples: across the part (x from 0 to 10, centres at
    // 0.5 to 9.5) or down it (depth 0 to 10).
    const BeamProfile across{beam(0, 5, 10, 5)};
    const Case cases[] = {
        {"a box no beam crosses", across, {20, 0, 30, 10}, 3, Direction::alongX, {{}, {}, {}}},
        // 2.3 to 5.7 steps from the first centre: samples 3 and 4.
        {"a run between samples", across, {2.8, 4, 6.2, 6}, 1, Direction::alongX, {{3, 4}}},
        {"a run inside one step", across, {2.8, 4, 3.4, 6}, 1, Direction::alongX, {{}}},
        {"lines across x", across, {0, 4, 10, 6}, 2, Direction::alongX, {run(0, 0, 4), run(0, 5, 8)}},
        {"lines down y",
         {beam(0, 0.5, 10, 0.5), beam(0, 1.5, 10, 1.5)},
         {0, 0, 10, 2},
         2,
         Direction::alongY,
         {run(0, 0, 8), run(1, 0, 8)}},
        {"a gap at equal distance takes the earlier line",
         {beam(0.5, 0, 0.5, 10), beam(2.5, 0, 2.5, 10)},
         {0, 0, 3, 10},
         3,
         Direction::alongX,
         {run(0, 0, 8), run(0, 0, 8), run(1, 0, 8)}},
        {"a gap takes the nearer later line",
         {beam(0.5, 0, 0.5, 10), beam(2.1, 0, 2.1, 10)},
         {0, 0, 3, 10},
         3,
         Direction::alongX,
         {run(0, 0, 8), run(1, 0, 8), run(1, 0, 8)}},
        {"lines outside the filled ones stay empty",
         {beam(1.5, 0, 1.5, 10)},
         {0, 0, 3, 10},
         3,
         Direction::alongX,
         {{}, run(0, 0, 8), {}}},
        {"a beam without steps",
         {beam(1, 1, 1, 1), beam(2.5, 0, 2.5, 10)},
         {0, 0, 3, 10},
         3,
         Direction::alongX,
         {{}, {}, run(1, 0, 8)}},
        {"a view type without a direction", across, {0, 4, 10, 6}, 2, Direction::none, {{}, {}}},
        {"no lines", across, {0, 4, 10, 6}, 0, Direction::alongX, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(samplesOf(LineSampleMap::build(c.profile, 10, c.box, c.lineCount, c.direction)), c.expected);
    }
}

TEST(LineSampleMapTest, aGapCopyTakesNoSampleOfItsOwn)
{
    const BeamProfile profile{beam(0.5, 0, 0.5, 10), beam(2.5, 0, 2.5, 10)};
    const QList<FrameSampleList> lines = LineSampleMap::build(profile, 10, {0, 0, 3, 10}, 3, Direction::alongX);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].positions().constData(), lines[0].positions().constData());
}

TEST(LineSampleMapTest, theFanViewTakesTheShareOfTheBeamsWidth)
{
    // Beams from x 0 to 10 cover a width of 10.
    const BeamProfile profile{beam(0, 0, 0, 10), beam(10, 0, 10, 10)};
    EXPECT_EQ(LineSampleMap::fanLineCount(5, profile, 10.0), 3); // half of 5, rounded up
    EXPECT_EQ(LineSampleMap::fanLineCount(8, profile, 30.0), 2);
    EXPECT_EQ(LineSampleMap::fanLineCount(8, profile, -10.0), 0); // no span
    EXPECT_EQ(LineSampleMap::fanLineCount(8, BeamProfile(), 10.0), 0);
}

TEST(LineSampleMapTest, viewTypesProjectAlongTheirDirection)
{
    for (int id : {9, 14, 21, 26})
        EXPECT_EQ(LineSampleMap::directionOf(id), Direction::alongX) << id;
    for (int id : {10, 13, 22})
        EXPECT_EQ(LineSampleMap::directionOf(id), Direction::alongY) << id;
    for (int id : {0, 1, 11, 25, 27})
        EXPECT_EQ(LineSampleMap::directionOf(id), Direction::none) << id;
}

} // namespace linesamplemaptest
