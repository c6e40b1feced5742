// The beam profile: its builders, and locating a position on it across the
// beams (segment) and along them (sample), with and without clamping.

#include "support/beamprofile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace beamprofiletest {

// With columns 10 deep this makes 10 samples per unit of depth, so depth 5 is sample 50.
constexpr unsigned kSamples = 100;

// Columns 9-11, 11-13, 13-15 from depth 0 to 10.
BeamProfile threeColumns()
{
    // The first beam is centred on x = 10 and the pitch is 2, so its column starts at 10 - 1 = 9.
    return makeRegularProfile(10.0, 2.0, 0.0, 0.0, 10.0, 3);
}

// Names the element type, so that a test can write each beam as nested braces holding a position
// and an angle.
QVector<ProfileOrigin> origins(std::initializer_list<ProfileOrigin> list)
{
    return QVector<ProfileOrigin>(list);
}

// One position with its clamp flags, followed by the expected result. A segment or sample of -1
// means outside in that direction; the two are judged separately, so a position can have a beam
// and still no sample.
struct Placement
{
    const char *what;
    double x;
    double z;
    bool clampAll;
    bool clampSides;
    int segment;
    int sample;
    double placedX;
    double placedZ;
};

void expectPlacements(const BeamProfile &profile, std::initializer_list<Placement> cases)
{
    for (const Placement &c : cases) {
        // The position is passed by pointer and overwritten with the placed one, so each case
        // works on its own copies.
        double x = c.x;
        double z = c.z;
        // No case expects a 7, so a result that was never written shows up as a failure.
        int sample = 7;
        int segment = 7;
        projectOntoProfile(&x, &z, &sample, &segment, profile, c.clampAll, c.clampSides, unsigned(profile.size()),
                           kSamples);
        EXPECT_EQ(segment, c.segment) << c.what;
        EXPECT_EQ(sample, c.sample) << c.what;
        EXPECT_DOUBLE_EQ(x, c.placedX) << c.what;
        EXPECT_DOUBLE_EQ(z, c.placedZ) << c.what;
    }
}

TEST(BeamProfile, aRegularProfileIsMadeOfVerticalColumnsThatShareTheirJoints)
{
    const BeamProfile profile = threeColumns();
    ASSERT_EQ(profile.size(), 3);
    // Each column ends at exactly the x where the next one starts, 11 and 13, so no gap or overlap
    // can arise at a joint.
    const double starts[] = {9.0, 11.0, 13.0};
    for (int i = 0; i < 3; ++i) {
        const ProfileSegment &s = profile[i];
        EXPECT_EQ(s.startPoint, Point3D(starts[i], 0.0, 0.0)) << i;
        EXPECT_EQ(s.endPoint, Point3D(starts[i] + 2.0, 0.0, 0.0)) << i;
        EXPECT_EQ(s.nearPoint, Point3D(starts[i] + 1.0, 0.0, 0.0)) << i;
        EXPECT_EQ(s.farPoint, Point3D(starts[i] + 1.0, 0.0, 10.0)) << i;
        for (double angle : {s.startAngle, s.endAngle, s.axisAngle})
            EXPECT_EQ(angle, 0.0);
        for (double cosine : {s.startCos, s.endCos, s.axisCos})
            EXPECT_EQ(cosine, 1.0);
    }
    // A count of zero or below gives an empty profile and no error.
    EXPECT_TRUE(makeRegularProfile(10.0, 2.0, 0.0, 0.0, 10.0, 0).isEmpty());
    EXPECT_TRUE(makeRegularProfile(10.0, 2.0, 0.0, 0.0, 10.0, -2).isEmpty());
}

TEST(BeamProfile, aProfileFromPointsPutsItsBoundariesHalfWayBetweenTheBeams)
{
    // The beams stand at x = 0 and 4 with angles 0.2 and 0.4, so the shared boundary is at x = 2
    // with angle 0.3. The outer boundaries lie half a gap further out, at x = -2 with 0.1 and x =
    // 6 with 0.5. The width of 9 leaves no trace in these figures.
    const BeamProfile two =
        makeProfileFromPoints(origins({{Point3D(0.0, 1.0, 2.0), 0.2}, {Point3D(4.0, 3.0, 2.0), 0.4}}), 9.0, 1.0, 5.0);
    ASSERT_EQ(two.size(), 2);
    EXPECT_DOUBLE_EQ(two[0].startAngle, 0.1);
    EXPECT_DOUBLE_EQ(two[0].endAngle, 0.3);
    EXPECT_DOUBLE_EQ(two[1].startAngle, 0.3);
    EXPECT_DOUBLE_EQ(two[1].endAngle, 0.5);
    EXPECT_DOUBLE_EQ(two[1].endSin, std::sin(0.5));
    EXPECT_DOUBLE_EQ(two[0].startCos, std::cos(0.1));
    EXPECT_TRUE(two[0].startPoint.isApprox(Point3D(-2.0, 0.0, 2.0)));
    EXPECT_EQ(two[0].endPoint, two[1].startPoint);
    EXPECT_TRUE(two[0].endPoint.isApprox(Point3D(2.0, 2.0, 2.0)));
    EXPECT_TRUE(two[1].endPoint.isApprox(Point3D(6.0, 4.0, 2.0)));
    // Near and far points are measured along the beam from its origin, 1 and 5 units in the
    // direction (sin, 0, cos) of its own angle.
    EXPECT_TRUE(two[1].nearPoint.isApprox(Point3D(4.0 + std::sin(0.4), 3.0, 2.0 + std::cos(0.4))));
    EXPECT_TRUE(two[1].farPoint.isApprox(Point3D(4.0 + 5.0 * std::sin(0.4), 3.0, 2.0 + 5.0 * std::cos(0.4))));

    // A single beam has no neighbour to take a spacing from, so here the width does count: 1.5 to
    // either side of x = 3, with the beam's own angle on both boundaries.
    const BeamProfile one = makeProfileFromPoints(origins({{Point3D(3.0, 1.0, 2.0), 0.25}}), 1.5, 0.0, 4.0);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].startPoint, Point3D(1.5, 1.0, 2.0));
    EXPECT_EQ(one[0].endPoint, Point3D(4.5, 1.0, 2.0));
    EXPECT_EQ(one[0].startAngle, 0.25);
    EXPECT_EQ(one[0].endAngle, 0.25);

    EXPECT_TRUE(makeProfileFromPoints({}, 1.0, 0.0, 1.0).isEmpty());
}

TEST(BeamProfile, aPositionIsPlacedOnItsBeamAndSampleOrClampedIntoTheProfile)
{
    // Unclamped, a beam leaves out its starting boundary and includes its end, and depth works the
    // same way: 0 is outside, 10 is sample 100. Clamping the sides moves a point only across the
    // beams, so one below the far line keeps sample -1. Clamping all moves it both ways, which
    // takes the corner case (8, 12) to (9, 10).
    expectPlacements(threeColumns(),
                     {
                         {"inside the middle beam", 12.5, 5.0, false, false, 1, 50, 12.5, 5.0},
                         {"on a joint: the beam before it", 11.0, 5.0, false, false, 0, 50, 11.0, 5.0},
                         {"on the near line, free", 14.0, 0.0, false, false, 2, -1, 14.0, 0.0},
                         {"on the near line, all clamped", 14.0, 0.0, true, false, 2, 0, 14.0, 0.0},
                         {"on the first boundary, free", 9.0, 5.0, false, false, -1, -1, 9.0, 5.0},
                         {"on the last boundary", 15.0, 5.0, false, false, 2, 50, 15.0, 5.0},
                         {"on the far line", 14.0, 10.0, false, false, 2, 100, 14.0, 10.0},
                         {"before the first beam", 8.0, 5.0, false, false, -1, -1, 8.0, 5.0},
                         {"after the last beam", 16.0, 5.0, false, false, -1, -1, 16.0, 5.0},
                         {"before the first, sides clamped", 8.0, 5.0, false, true, 0, 50, 9.0, 5.0},
                         {"after the last, sides clamped", 16.0, 5.0, false, true, 2, 50, 15.0, 5.0},
                         {"beyond the far line, sides clamped", 12.5, 12.0, false, true, 1, -1, 12.5, 12.0},
                         {"beyond the far line, all clamped", 12.5, 12.0, true, false, 1, 100, 12.5, 10.0},
                         {"above the near line, all clamped", 12.5, -3.0, true, false, 1, 0, 12.5, 0.0},
                         {"outside a corner, all clamped", 8.0, 12.0, true, false, 0, 100, 9.0, 10.0},
                     });
}

TEST(BeamProfile, aDescendingProfileLocatesPositionsLikeAnAscendingOne)
{
    // Here the boundaries run 15, 13, 11, 9, so x falls as the index rises. A point at 12.5 lies
    // between 13 and 11, in beam 1, and clamping x = 16 leads to 15, the start of beam 0.
    const BeamProfile descending = makeProfileFromPoints(
        origins({{Point3D(14.0, 0.0, 0.0), 0.0}, {Point3D(12.0, 0.0, 0.0), 0.0}, {Point3D(10.0, 0.0, 0.0), 0.0}}), 1.0,
        0.0, 10.0);
    expectPlacements(descending,
                     {
                         {"first beam", 13.5, 5.0, false, false, 0, 50, 13.5, 5.0},
                         {"middle beam", 12.5, 2.0, false, false, 1, 20, 12.5, 2.0},
                         {"last beam", 9.5, 5.0, false, false, 2, 50, 9.5, 5.0},
                         {"beyond the first beam", 16.0, 5.0, false, false, -1, -1, 16.0, 5.0},
                         {"beyond the first, clamped", 16.0, 5.0, false, true, 0, 50, 15.0, 5.0},
                         {"beyond the last, clamped", 8.0, 5.0, false, true, 2, 50, 9.0, 5.0},
                     });
}

TEST(BeamProfile, theSegmentFoundDoesNotDependOnTheFirstEstimate)
{
    // A fan of beams from one origin, as a sectorial scan has, and the same
    // fan with its beams in the opposite order.
    const QVector<ProfileOrigin> fan =
        origins({{Point3D::Zero(), -0.4}, {Point3D::Zero(), -0.2}, {Point3D::Zero(), 0.0}, {Point3D::Zero(), 0.2}});
    QVector<ProfileOrigin> reversed = fan;
    std::reverse(reversed.begin(), reversed.end());
    const BeamProfile ascending = makeProfileFromPoints(fan, 1.0, 1.0, 10.0);
    const BeamProfile descending = makeProfileFromPoints(reversed, 1.0, 1.0, 10.0);
    // The boundaries lie half-way between the beam angles, at -0.5, -0.3, -0.1, 0.1 and 0.3. So
    // -0.25 falls in beam 1 and 0.15 in beam 3, while -0.6 and 0.5 lie outside the fan and still
    // get the nearest end beam.
    const struct
    {
        double angle;
        int segment;
    } cases[] = {{-0.6, 0}, {-0.35, 0}, {-0.25, 1}, {-0.05, 2}, {0.05, 2}, {0.15, 3}, {0.5, 3}};
    for (const auto &c : cases) {
        const Point2D p(5.0 * std::sin(c.angle), 5.0 * std::cos(c.angle));
        // The scale only shapes the first guess. Zero and a value far above the beam count must
        // lead the search to the same beam as a fitting one.
        for (unsigned scale : {0u, 1u, 4u, 1000u}) {
            EXPECT_EQ(findProfileSegment(p, ascending, scale), c.segment) << c.angle << " scale " << scale;
            // Reversing four beams turns index i into 3 - i, so both orders must name the same
            // physical beam.
            EXPECT_EQ(findProfileSegment(p, descending, scale), 3 - c.segment) << c.angle << " scale " << scale;
        }
    }
}

TEST(BeamProfile, degenerateSegmentsGiveSampleZeroAndKeepTheirBeam)
{
    // Near and far coincide: every clamped point lands on that one line.
    expectPlacements(makeRegularProfile(10.0, 2.0, 0.0, 5.0, 5.0, 3),
                     {
                         {"on the line, clamped", 12.5, 5.0, true, false, 1, 0, 12.5, 5.0},
                         {"above the line, clamped", 12.5, 2.0, true, false, 1, 0, 12.5, 5.0},
                         {"below the line, clamped", 12.5, 8.0, true, false, 1, 0, 12.5, 5.0},
                         {"below the line, free", 12.5, 8.0, false, false, 1, -1, 12.5, 8.0},
                     });
    // A single beam without width: only its own line is inside.
    const BeamProfile needle = makeProfileFromPoints(origins({{Point3D(3.0, 0.0, 0.0), 0.0}}), 0.0, 0.0, 10.0);
    // Start and end boundary coincide at x = 3, so an unclamped point gets no beam even on that
    // line. With the sides clamped, x is set to 3 and depth 4 of 10 gives sample 40.
    expectPlacements(needle,
                     {
                         {"on the beam, free", 3.0, 4.0, false, false, -1, -1, 3.0, 4.0},
                         {"on the beam, clamped", 3.0, 4.0, false, true, 0, 40, 3.0, 4.0},
                         {"beside the beam, clamped", 5.0, 4.0, false, true, 0, 40, 3.0, 4.0},
                     });
    // The search itself reports no outside; it names the only beam there is, and the -1 comes from
    // the projection.
    EXPECT_EQ(findProfileSegment(Point2D(3.0, 0.0), needle, 1), 0);
}

TEST(BeamProfile, aPositionThatIsNotANumberLiesOutside)
{
    // Both clamps are on, which would pull any finite point into the profile. NaN and infinity
    // must still give -1 for beam and sample, whichever coordinate holds them.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const double positions[][2] = {{nan, 5.0}, {12.0, nan}, {infinity, 5.0}, {12.0, -infinity}};
    for (const auto &p : positions) {
        double x = p[0];
        double z = p[1];
        int sample = 7;
        int segment = 7;
        // Only the indices are checked afterwards, since a NaN coordinate would not even compare
        // equal to itself.
        projectOntoProfile(&x, &z, &sample, &segment, threeColumns(), true, true, 3, kSamples);
        EXPECT_EQ(segment, -1);
        EXPECT_EQ(sample, -1);
    }
}

} // namespace beamprofiletest
