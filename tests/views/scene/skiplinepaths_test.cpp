// The skip lines of a fan: one polyline per skip through the beams that
// reach it within the range, beams on either side of a pipe's critical
// angle apart, and nothing where too few beams reach a skip.

#include "views/scene/skiplinepaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace skiplinepaths;

// Stands for "no critical angle", both as input and as expected result. It is unequal even to
// itself, so it has to be tested with isnan.
const double kNan = std::numeric_limits<double>::quiet_NaN();

// Beam i runs straight down from (i, 0) to (i, 100) over an axis from 0 to
// 100, so that skip position p of beam i lies at the scene point (i, p).
Beam beamAt(int i, double angle, QVector<double> skips)
{
    return Beam{QPointF(i, 0.0), QPointF(i, 100.0), angle, std::move(skips)};
}

// The position in the list becomes the beam's x, so expected points can name beams by index.
// Angles are in radians. Without a critical angle the fan is not split.
Input fanOf(const std::vector<std::pair<double, QVector<double>>> &beams, int skipCount, double critical = kNan)
{
    Input input;
    for (int i = 0; i < int(beams.size()); ++i)
        input.beams.append(beamAt(i, beams[i].first, beams[i].second));
    input.axisStart = 0.0;
    input.axisRange = 100.0;
    input.criticalAngle = critical;
    // The highest skip index to draw: 0 still draws skip 0, and 3 draws four skips.
    input.skipCount = skipCount;
    return input;
}

// A polyline through the points (beam, depth), as its segments.
using Polyline = std::vector<std::pair<int, double>>;

// A polyline of n points gives n - 1 segments in beam order, so three beams give two lines.
QVector<QLineF> segmentsOf(const std::vector<Polyline> &polylines)
{
    QVector<QLineF> lines;
    for (const Polyline &polyline : polylines) {
        // Written as m + 1 < size because the size is unsigned: size - 1 would wrap round for an
        // empty polyline.
        for (size_t m = 0; m + 1 < polyline.size(); ++m)
            lines.append(QLineF(QPointF(polyline[m].first, polyline[m].second),
                                QPointF(polyline[m + 1].first, polyline[m + 1].second)));
    }
    return lines;
}

// All five lie inside the axis from 0 to 100, so a case using them for each beam loses no skip to
// the range.
const QVector<double> kFiveSkips{10, 30, 50, 70, 90};

// A polyline needs at least three beams. In "only two beams reach skip 1" the depths 150 and 160
// lie beyond 100, which leaves two points and no line; in the axis end case beams 2, 3 and 4
// remain and are just enough. Where the last beam of the second set has an empty list, its count
// less one is -1, so not even skip 0 is drawn, although three beams have skips at 10 and 30.
TEST(SkipLinePaths, eachSkipIsOnePolylineThroughTheBeamsThatReachItWithinTheRange)
{
    struct Case
    {
        const char *name;
        Input input;
        // One entry per skip and set of beams, in the order the segments are expected to come out.
        std::vector<Polyline> expected;
    } cases[] = {
        {"nbSkips 0 draws skip 0 only",
         fanOf({{0.0, kFiveSkips}, {0.1, kFiveSkips}, {0.2, kFiveSkips}}, 0),
         {{{0, 10}, {1, 10}, {2, 10}}}},
        {"nbSkips 3 with lists of five draws skips 0 to 3",
         fanOf({{0.0, kFiveSkips}, {0.1, kFiveSkips}, {0.2, kFiveSkips}}, 3),
         {{{0, 10}, {1, 10}, {2, 10}},
          {{0, 30}, {1, 30}, {2, 30}},
          {{0, 50}, {1, 50}, {2, 50}},
          {{0, 70}, {1, 70}, {2, 70}}}},
        {"the first beam's list bounds the skips",
         fanOf({{0.0, {10, 30}}, {0.1, kFiveSkips}, {0.2, kFiveSkips}}, 9),
         // Skip 2 would join two beams only.
         {{{0, 10}, {1, 10}, {2, 10}}, {{0, 30}, {1, 30}, {2, 30}}}},
        {"only two beams reach skip 1: nothing for it",
         fanOf({{0.0, {10, 30}}, {0.1, {12, 32}}, {0.2, {14, 150}}, {0.3, {16, 160}}}, 2),
         {{{0, 10}, {1, 12}, {2, 14}, {3, 16}}}},
        {"a skip on the axis end or within the tolerance below it is left out",
         fanOf({{0.0, {10, 100}},
                {0.1, {10, 100 - axisEndTolerance / 2}},
                {0.2, {10, 60}},
                {0.3, {10, 70}},
                {0.4, {10, 80}}},
               1),
         {{{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}}, {{2, 60}, {3, 70}, {4, 80}}}},
        {"a skip before the axis start is left out",
         [] {
             Input input = fanOf({{0.0, {5, 25}}, {0.1, {5, 25}}, {0.2, {5, 25}}}, 1);
             // The axis now runs from 20 to 20 + 80 = 100. Skip 0 at 5 lies before it; skip 1 at
             // 25 lies (25 - 20) / 80 = 0.0625 along the beam, which is y = 6.25.
             input.axisStart = 20.0;
             input.axisRange = 80.0;
             return input;
         }(),
         // The beams' points now map 20 to 100 onto 0 to 100.
         {{{0, 6.25}, {1, 6.25}, {2, 6.25}}}},
        {"beams on either side of the critical angle never share a polyline",
         fanOf({{0.0, kFiveSkips},
                {0.1, kFiveSkips},
                {0.2, kFiveSkips},
                {0.8, kFiveSkips},
                {0.9, kFiveSkips},
                {-1.0, kFiveSkips}},
               0, 0.5),
         // The set without the first beam takes the last beam's count less
         // one; a beam tilted the other way counts by its tilt.
         {{{0, 10}, {1, 10}, {2, 10}}, {{3, 10}, {4, 10}, {5, 10}}}},
        {"no critical angle keeps the fan in one set",
         fanOf({{0.0, kFiveSkips}, {0.1, kFiveSkips}, {0.2, kFiveSkips}, {0.8, kFiveSkips}}, 0),
         {{{0, 10}, {1, 10}, {2, 10}, {3, 10}}}},
        {"a set without the first beam whose last beam has no skip draws nothing",
         fanOf({{0.0, kFiveSkips},
                {0.1, kFiveSkips},
                {0.2, kFiveSkips},
                {0.8, {10, 30}},
                {0.9, {10, 30}},
                {1.0, {10, 30}},
                {1.1, {}}},
               4, 0.5),
         {{{0, 10}, {1, 10}, {2, 10}},
          {{0, 30}, {1, 30}, {2, 30}},
          {{0, 50}, {1, 50}, {2, 50}},
          {{0, 70}, {1, 70}, {2, 70}},
          {{0, 90}, {1, 90}, {2, 90}}}},
        {"an axis of no length draws nothing",
         [] {
             Input input = fanOf({{0.0, kFiveSkips}, {0.1, kFiveSkips}, {0.2, kFiveSkips}}, 3);
             // A position is turned into a fraction by dividing by the range, which has no meaning
             // for a length of 0.
             input.axisRange = 0.0;
             return input;
         }(),
         {}},
        {"an axis of no number draws nothing",
         [] {
             Input input = fanOf({{0.0, kFiveSkips}, {0.1, kFiveSkips}, {0.2, kFiveSkips}}, 3);
             // Comparisons with NaN are false, so a test for range <= 0 alone would let this value
             // through.
             input.axisRange = kNan;
             return input;
         }(),
         {}},
    };
    for (const Case &c : cases) {
        const QVector<QLineF> actual = lines(c.input);
        const QVector<QLineF> expected = segmentsOf(c.expected);
        // Stops here on a mismatch, as the loop below indexes both lists by the same i.
        ASSERT_EQ(actual.size(), expected.size()) << c.name;
        // Segments are compared pairwise, so their order and direction count as well as their
        // places.
        for (int i = 0; i < actual.size(); ++i) {
            const std::string what = std::string(c.name) + " segment " + std::to_string(i);
            EXPECT_NEAR(actual[i].x1(), expected[i].x1(), 1e-9) << what;
            EXPECT_NEAR(actual[i].y1(), expected[i].y1(), 1e-9) << what;
            EXPECT_NEAR(actual[i].x2(), expected[i].x2(), 1e-9) << what;
            EXPECT_NEAR(actual[i].y2(), expected[i].y2(), 1e-9) << what;
        }
    }
}

// A beam tilted by a at the outer radius R passes the pipe's axis at the distance R x sin a, and
// misses the bore once that exceeds R less the wall. For 50 and 10 the bore's radius is 40, so sin
// a = 40 / 50 = 0.8. The plate has the same numbers and differs only in the curved flag.
TEST(SkipLinePaths, aPipeSplitsTheFanAtTheTiltThatMissesItsBoreAndNothingElseDoes)
{
    struct Case
    {
        const char *name;
        bool curved;
        double radius;
        double thickness;
        // 0 is a real angle, not a missing one: a solid bar has a bore of radius 50 - 50 = 0. A
        // wall of 60 would give -10, and that counts as no angle.
        double angle;
    } cases[] = {
        {"pipe", true, 50.0, 10.0, std::asin(0.8)},
        {"solid bar", true, 50.0, 50.0, 0.0},
        {"plate", false, 50.0, 10.0, kNan},
        {"no radius", true, 0.0, 10.0, kNan},
        {"wall beyond the axis", true, 50.0, 60.0, kNan},
        {"radius of no number", true, kNan, 10.0, kNan},
        {"wall of no number", true, 50.0, kNan, kNan},
    };
    for (const Case &c : cases) {
        const double angle = criticalAngle(c.curved, c.radius, c.thickness);
        // EXPECT_NEAR fails when either side is NaN, so the cases without an angle take a branch
        // of their own.
        if (std::isnan(c.angle))
            EXPECT_TRUE(std::isnan(angle)) << c.name;
        else
            EXPECT_NEAR(angle, c.angle, 1e-12) << c.name;
    }
}

} // namespace
