// The area each beam of a scan covers: the quadrilateral between its
// boundary rays and the lines across its axis at its near and far points.

#include "config/probe/probeconfig.h"
#include "config/scan/profilequadrilaterals.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/beamprofile.h"

#include "common/loggederrors.h"
#include "common/probewedge.h"
#include "sixteenbeamscanfixture.h"

#include <cmath>
#include <string>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;
using Quadrilateral = ProfileQuadrilaterals::Quadrilateral;

// Taken from the class under test, so the expected corners follow if the margin changes.
constexpr double kMargin = ProfileQuadrilaterals::kMargin;

// Corners are compared in order, so the same outline begun at another corner fails. The y of a
// corner carries the depth. A wrong size ends only this helper, not the calling test.
void expectCorners(const Quadrilateral &actual, const std::vector<Point2D> &expected, const std::string &what)
{
    ASSERT_EQ(actual.size(), int(expected.size())) << what;
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << what << " corner " << i << " x";
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << what << " corner " << i << " z";
    }
}

// A segment stores each angle beside its cosine and sine. They are set together here, because a
// new angle with the old cosine and sine would describe two different rays.
void setAngle(double angle, double *stored, double *cosine, double *sine)
{
    *stored = angle;
    *cosine = std::cos(angle);
    *sine = std::sin(angle);
}

// A beam from the origin along the angle, between rays at angle -+ spread,
// its near and far points at the distances along its axis.
ProfileSegment sectorSegment(double angle, double spread, double nearDistance, double farDistance)
{
    const QVector<ProfileOrigin> origin = {{Point3D(0, 0, 0), angle}};
    ProfileSegment s = makeProfileFromPoints(origin, 0.0, nearDistance, farDistance).first();
    // Both boundary rays are moved to the origin, so they spread from one point and only their
    // angles tell them apart.
    s.startPoint = s.endPoint = Point3D(0, 0, 0);
    setAngle(angle - spread, &s.startAngle, &s.startCos, &s.startSin);
    setAngle(angle + spread, &s.endAngle, &s.endCos, &s.endSin);
    return s;
}

// Where a ray from the origin at the angle crosses the line across an axis
// at the angle `axis` that lies at the distance along it.
Point2D across(double rayAngle, double axis, double distance)
{
    // The distance is measured along the axis, so a ray beside it travels further: at 0.1 off the
    // axis, a distance of 10 becomes 10 / cos(0.1), about 10.05. Angles count from the vertical,
    // which makes x the sine and depth the cosine. The ray must lie less than a quarter turn from
    // the axis.
    const double along = distance / std::cos(rayAngle - axis);
    return Point2D(along * std::sin(rayAngle), along * std::cos(rayAngle));
}

TEST(ProfileQuadrilateralOf, theCornersLieOnTheRaysAcrossTheAxisBeyondAMargin)
{
    // A vertical beam at x = 1 from depth 5 to 15, its rays at x = 0.5 and 1.5.
    const ProfileSegment vertical = makeRegularProfile(1.0, 1.0, 0.0, 5.0, 15.0, 1).first();
    // With the spread of 0.1 the boundary rays run at 0.5 and 0.7, on either side of the axis.
    const double a = 0.6;
    const double s = 0.1;
    const ProfileSegment tilted = sectorSegment(a, s, 10.0, 20.0);
    // A beam scan moves the corners along the axis, the others vertically.
    const Point2D axis(std::sin(a), std::cos(a));
    const Point2D down(0.0, 1.0);
    const struct
    {
        const char *what;
        ProfileSegment segment;
        // Chooses the ray that gives the first two corners; the other ray gives the last two.
        bool startFirst;
        bool beamScan;
        // Near and far on the first ray, then far and near on the second, so that the outline goes
        // round without crossing itself.
        std::vector<Point2D> corners;
    } cases[] = {
        {"vertical, start ray first",
         vertical,
         true,
         true,
         {{0.5, 5.0 - kMargin}, {0.5, 15.0 + kMargin}, {1.5, 15.0 + kMargin}, {1.5, 5.0 - kMargin}}},
        {"vertical, end ray first",
         vertical,
         false,
         false,
         {{1.5, 5.0 - kMargin}, {1.5, 15.0 + kMargin}, {0.5, 15.0 + kMargin}, {0.5, 5.0 - kMargin}}},
        {"tilted beam scan",
         tilted,
         true,
         true,
         {across(a - s, a, 10.0) + Point2D(axis.x(), -axis.y()) * kMargin,
          across(a - s, a, 20.0) - Point2D(axis.x(), -axis.y()) * kMargin,
          across(a + s, a, 20.0) - Point2D(axis.x(), -axis.y()) * kMargin,
          across(a + s, a, 10.0) + Point2D(axis.x(), -axis.y()) * kMargin}},
        {"tilted, another kind",
         tilted,
         true,
         false,
         {across(a - s, a, 10.0) - down * kMargin, across(a - s, a, 20.0) + down * kMargin,
          across(a + s, a, 20.0) + down * kMargin, across(a + s, a, 10.0) - down * kMargin}},
    };
    for (const auto &c : cases)
        expectCorners(ProfileQuadrilaterals::quadrilateralOf(c.segment, c.startFirst, c.beamScan), c.corners, c.what);
}

TEST(ProfileQuadrilateralOf, aRayAlongTheLinesAcrossTheAxisGivesNoQuadrilateralAndNoException)
{
    ProfileSegment flat = makeRegularProfile(1.0, 1.0, 0.0, 5.0, 15.0, 1).first();
    // The beam's axis is vertical, so the lines across it are horizontal, and so is a ray at a
    // quarter turn: they are parallel and have no crossing point.
    setAngle(M_PI / 2.0, &flat.endAngle, &flat.endCos, &flat.endSin);
    // The horizontal ray is tried in both places, as the second ray and then as the first, since
    // either must lead to an empty result.
    for (bool startFirst : {true, false}) {
        Quadrilateral quadrilateral;
        EXPECT_NO_THROW(quadrilateral = ProfileQuadrilaterals::quadrilateralOf(flat, startFirst, true));
        EXPECT_TRUE(quadrilateral.isEmpty());
    }
}

TEST(ProfileQuadrilateralsOf, aBeamWhoseLinesDoNotCrossKeepsItsPlaceEmptyAndIsLoggedOnce)
{
    BeamProfile profile = makeRegularProfile(0.0, 1.0, 0.0, 5.0, 15.0, 4);
    // Spoils two of the four beams, with a sound one before and between them, so that a skipped
    // entry would shift the later ones.
    for (int i : {1, 3})
        setAngle(M_PI / 2.0, &profile[i].endAngle, &profile[i].endCos, &profile[i].endSin);
    QVector<Quadrilateral> quadrilaterals;
    EXPECT_NO_THROW(quadrilaterals = ProfileQuadrilaterals::quadrilateralsOf(profile, true, QStringLiteral("/scan")));
    ASSERT_EQ(quadrilaterals.size(), 4) << "one entry per beam";
    // The spoilt beams at 1 and 3 hold no corners but keep their entries, so an index into the
    // result is still a beam's index.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quadrilaterals[i].size(), i % 2 ? 0 : 4) << i;
    // The text counts beams from one, so index 1 is named as beam 2. Both failures share one
    // message that begins with the given path.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("/scan: 2 of 4 beams, the first beam 2,")));
    EXPECT_TRUE(ProfileQuadrilaterals::quadrilateralsOf(BeamProfile(), true, QStringLiteral("/scan")).isEmpty());
    // Beams towards falling x meet their end ray (at x - 0.5 from the
    // centre, the pitch being negative) first.
    BeamProfile falling = makeRegularProfile(0.0, -1.0, 0.0, 5.0, 15.0, 2);
    // No order of the rays is passed here; it has to follow from the profile itself. With a pitch
    // of -1 the second beam stands at x = -1, its end ray at -1.5 and its start ray at -0.5, so
    // the corners begin at -1.5.
    const QVector<Quadrilateral> fallingQuadrilaterals =
        ProfileQuadrilaterals::quadrilateralsOf(falling, false, QStringLiteral("/scan"));
    ASSERT_EQ(fallingQuadrilaterals.size(), 2);
    expectCorners(fallingQuadrilaterals[1],
                  {{-1.5, 5.0 - kMargin}, {-1.5, 15.0 + kMargin}, {-0.5, 15.0 + kMargin}, {-0.5, 5.0 - kMargin}},
                  "falling");
}

class ProfileQuadrilateralsTest : public SixteenBeamScanFixture
{
protected:
    // Null if the scan has no such child or one of another type, which the test asserts before
    // using it.
    static ProfileQuadrilaterals *quadrilateralsOf(ScanConfig *scan)
    {
        return dynamic_cast<ProfileQuadrilaterals *>(scan->element()->child(QStringLiteral("recordQuadrilaterals")));
    }
};

TEST_F(ProfileQuadrilateralsTest, everyBeamOfAScanHasItsQuadrilateralInBeamOrder)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ProfileQuadrilaterals *quadrilaterals = quadrilateralsOf(scan);
    ASSERT_TRUE(quadrilaterals);
    ParamLocker locker;
    auto *table = static_cast<hmi::param::ComputedParam *>(scan->element()->child(QStringLiteral("beamGeometryTable")));
    table->updateIfNeeded();
    quadrilaterals->updateIfNeeded();
    // A failed computation leaves the parameter dirty, and its error text then says why.
    ASSERT_FALSE(quadrilaterals->isDirty()) << quadrilaterals->errorText().toStdString();
    ASSERT_EQ(quadrilaterals->quadrilaterals().size(), 16);
    // The scan's own path limits serve as the expected depths, so the test does not depend on
    // their default values.
    const double start =
        static_cast<Leaf *>(scan->element()->child(QStringLiteral("startPath")))->variantValue().toDouble();
    const double stop =
        static_cast<Leaf *>(scan->element()->child(QStringLiteral("stopPath")))->variantValue().toDouble();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const Quadrilateral &q = quadrilaterals->quadrilaterals().at(i);
        ASSERT_EQ(q.size(), 4);
        // Corners 0 and 3 are the near ones and lie a margin above the start; corners 1 and 2 are
        // the far ones, a margin below the stop.
        EXPECT_NEAR(q[0].y(), start - kMargin, 1e-9);
        EXPECT_NEAR(q[1].y(), stop + kMargin, 1e-9);
        EXPECT_NEAR(q[2].y(), stop + kMargin, 1e-9);
        EXPECT_NEAR(q[3].y(), start - kMargin, 1e-9);
    }
}

} // namespace
