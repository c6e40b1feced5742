// Tracing a scene point to the beam and sample under it, the grid's bounds
// and comparisons, and grids whose size and points disagree.
#include "views/scene/beamgrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace beamgridtest {

constexpr int kSamples = 5;
constexpr int kBeams = 3;
constexpr float kPitch = 2.0f;
constexpr float kStep = 1.0f;

// Beam b runs straight down at x = b * kPitch; sample k lies at z = k * kStep.
QVector<QVector3D> columnPoints(int beams, int samples)
{
    QVector<QVector3D> points;
    for (int b = 0; b < beams; ++b)
        for (int k = 0; k < samples; ++k)
            points.append(QVector3D(b * kPitch, 0.0f, k * kStep));
    return points;
}

BeamGrid columnGrid(int beams = kBeams, int samples = kSamples)
{
    BeamGrid grid;
    grid.setSize(samples, beams);
    grid.setPoints(columnPoints(beams, samples));
    return grid;
}

TEST(BeamGridTest, tracesPointsToTheNearestSampleOfTheStripsFirstBeam)
{
    const BeamGrid grid = columnGrid();
    const float last = (kSamples - 1) * kStep;
    const struct
    {
        QVector3D point;
        int index;
    } cases[] = {
        // Level with beam 1's first sample.
        {QVector3D(kPitch + 0.5f, 0.0f, 0.0f), 1 * kSamples},
        {QVector3D(0.5f, 0.0f, 2.2f * kStep), 2},
        {QVector3D(0.5f, 0.0f, 2.6f * kStep), 3},
        // Level with the last sample: still in beam 0, not the next beam's first.
        {QVector3D(0.5f, 0.0f, last - 0.01f), kSamples - 1},
        {QVector3D(kPitch + 1.0f, 0.0f, last - 0.1f), 2 * kSamples - 1},
        // The y component is ignored.
        {QVector3D(0.5f, 7.0f, kStep), 1},
        // Beside every strip.
        {QVector3D(-0.5f, 0.0f, kStep), -1},
        {QVector3D(0.5f, 0.0f, last + 1.0f), -1},
        {QVector3D(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f), -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grid.indexAt(c.point), c.index) << c.point.x() << ", " << c.point.z();
}

TEST(BeamGridTest, aPointBeyondTheEndThresholdGivesTheBeamsLastSample)
{
    // A slanted strip reaches further down on its second beam: a point below
    // beam 0's last sample lies inside it, past the end of beam 0.
    BeamGrid grid;
    grid.setSize(2, 2);
    grid.setPoints({QVector3D(0, 0, 0), QVector3D(0, 0, 4), QVector3D(2, 0, 0), QVector3D(2, 0, 10)});
    const QVector3D below(0.2f, 0.0f, 4.0f * float(BeamGrid::endThreshold) + 0.3f);
    ASSERT_EQ(grid.stripAt(below), 0);
    EXPECT_EQ(grid.indexAt(below), 1);
}

TEST(BeamGridTest, gridsWithoutStrips)
{
    EXPECT_TRUE(columnGrid(1).strips().isEmpty()) << "one row";
    EXPECT_EQ(columnGrid(1).indexAt(QVector3D(0, 0, 1)), -1);

    // More points than the size says, and fewer: no strips, no lines.
    for (const int beams : {kBeams + 1, kBeams - 1}) {
        BeamGrid grid;
        grid.setSize(kSamples, kBeams);
        grid.setPoints(columnPoints(beams, kSamples));
        EXPECT_FALSE(grid.isComplete());
        EXPECT_TRUE(grid.strips().isEmpty()) << beams << " beams of points";
        EXPECT_EQ(grid.indexAt(QVector3D(0.5f, 0, 1)), -1);
        EXPECT_TRUE(grid.beamLine(0).isNull());
    }
    // A size of no samples.
    BeamGrid empty;
    empty.setSize(0, kBeams);
    EXPECT_TRUE(empty.strips().isEmpty());
}

TEST(BeamGridTest, aBeamWithoutLengthGivesItsFirstSample)
{
    BeamGrid grid;
    grid.setSize(2, 2);
    // Beam 0 is one point twice; the strip is a triangle.
    grid.setPoints({QVector3D(0, 0, 0), QVector3D(0, 0, 0), QVector3D(2, 0, 0), QVector3D(2, 0, 4)});
    const QVector3D inside(1.5f, 0.0f, 2.0f);
    ASSERT_EQ(grid.stripAt(inside), 0);
    EXPECT_EQ(grid.indexAt(inside), 0);
}

TEST(BeamGridTest, stripsFollowNewPointsAndSizesAlthoughTheBoundsWereComputed)
{
    BeamGrid grid = columnGrid();
    EXPECT_EQ(grid.boundingRect(), QRectF(0, 0, (kBeams - 1) * kPitch, (kSamples - 1) * kStep));
    EXPECT_EQ(grid.strips().size(), kBeams - 1);
    QVector<QVector3D> moved = columnPoints(kBeams, kSamples);
    for (QVector3D &p : moved)
        p.setX(p.x() + 10.0f);
    grid.setPoints(moved);
    // The bounds first: the strips must follow all the same.
    EXPECT_EQ(grid.boundingRect().x(), 10.0);
    EXPECT_EQ(grid.indexAt(QVector3D(10.5f, 0, kStep)), 1);
    EXPECT_EQ(grid.indexAt(QVector3D(0.5f, 0, kStep)), -1);
    grid.setSize(kSamples, kBeams + 1);
    EXPECT_TRUE(grid.strips().isEmpty()) << "a new size that the points no longer fill";
}

TEST(BeamGridTest, boundsNearestPointAndComparison)
{
    EXPECT_EQ(BeamGrid().boundingRect(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(BeamGrid().nearestPoint(QVector3D(1, 1, 1)), QVector3D());

    BeamGrid tie;
    tie.setSize(2, 1);
    tie.setPoints({QVector3D(-1, 0, 0), QVector3D(1, 0, 0)});
    EXPECT_EQ(tie.nearestPoint(QVector3D(0, 0, 0)), QVector3D(-1, 0, 0)) << "the first of equally close points";
    EXPECT_EQ(tie.nearestPoint(QVector3D(0.9f, 0, 0)), QVector3D(1, 0, 0));

    const BeamGrid a = columnGrid();
    BeamGrid b = a;
    EXPECT_TRUE(a == b);
    b.setSize(kBeams, kSamples);
    EXPECT_TRUE(a != b) << "equal points in another size";
    BeamGrid c = columnGrid();
    QVector<QVector3D> points = c.points();
    points[0].setZ(std::numeric_limits<float>::quiet_NaN());
    c.setPoints(points);
    const BeamGrid copy(c);
    EXPECT_FALSE(copy == c) << "a NaN is equal to nothing";
    points[0].setZ(1e-7f);
    c.setPoints(points);
    EXPECT_FALSE(a == c) << "compared exactly";
}

} // namespace beamgridtest
