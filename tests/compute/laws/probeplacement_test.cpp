// Where a probe's elements stand: the grid, its numbering, the tilt onto
// the wedge face, the contact's reference point, the refusals, and the
// second probe of a pair expressed in the first one's frame.

#include "compute/laws/focallawstatus.h"
#include "compute/laws/placedprobepair.h"
#include "compute/laws/probeplacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPlacementPi = 3.14159265358979323846;

// Compares by the length of the difference, so one tolerance of 1e-9 covers the three coordinates
// together, and a NaN in any of them fails too. A failure is reported from inside this helper, so
// the text passed as what is the way to tell which check of a test it was.
void expectPlacedNear(const Point3D &actual, const Point3D &expected, const char *what)
{
    EXPECT_NEAR((actual - expected).norm(), 0.0, 1e-9)
        << what << ": (" << actual.x() << ", " << actual.y() << ", " << actual.z() << ")";
}

// A grid of 1 mm elements with 0.5 mm gaps, without wedge.
ProbeDescription placementGridProbe(int columns, int rows)
{
    ProbeDescription d;
    d.elementCount = columns * rows;
    d.columns = columns;
    d.rows = rows;
    d.gapX = 0.5;
    d.gapY = 0.5;
    d.elementWidth = 1.0;
    d.elementLength = 1.0;
    return d;
}

// Gives a four-element row on a wedge of footprint 30 by 8 (extentB along x, extentA along y).
// Both heights are 10 and the wedge angle stays at its default, so a test that wants a tilted face
// has to set wedgeAngle and height1 itself.
ProbeDescription placementWedgeProbe(int contact, double radius)
{
    ProbeDescription d = placementGridProbe(4, 1);
    d.hasWedge = true;
    d.contactSurface = contact;
    d.curvatureRadius = radius;
    d.height1 = d.height2 = 10.0;
    d.extentA = 8.0;
    d.extentB = 30.0;
    d.wedgeVelocity = 2.33;
    return d;
}

// Places one probe in its own frame. A refused description leaves this function as a thrown
// FocalLawStatus, which the refusal test catches; in the other tests such an exception would end
// the test as failed.
ProbePlacement placementOf(const ProbeDescription &description, const ProbeDescription *reference = nullptr)
{
    ProbePlacement placement;
    placeProbeDefault(placement, description, reference, true);
    return placement;
}

TEST(ProbePlacement, aFlatGridLaysItsElementsOutRowByRow)
{
    const ProbePlacement p = placementOf(placementGridProbe(3, 2));
    // An ASSERT, because the checks below index up to element 5. The grid's pitch is 1.0 + 0.5 =
    // 1.5, so column 2 has its centre at 0.5 + 2 * 1.5 = 3.5 and row 1 at 2.0.
    ASSERT_EQ(p.elements().size(), 6);
    expectPlacedNear(p.element(0).centre, Point3D(0.5, 0.5, 0.0), "first");
    expectPlacedNear(p.element(2).centre, Point3D(3.5, 0.5, 0.0), "end of the first row");
    expectPlacedNear(p.element(3).centre, Point3D(0.5, 2.0, 0.0), "start of the second row");
    expectPlacedNear(p.element(3).axisPoint, Point3D(0.5, 2.0, 1.0), "one unit along the normal");
    expectPlacedNear(p.element(0).corners[1], Point3D(1.0, 1.0, 0.0), "second corner at (+w/2, +l/2)");
    expectPlacedNear(p.element(0).corners[3], Point3D(0.0, 0.0, 0.0), "fourth corner at (-w/2, -l/2)");
    expectPlacedNear(p.workspace.centroid, Point3D(2.0, 1.25, 0.0), "centroid");
    expectPlacedNear(p.workspace.probeAxis, Point3D(0.0, 0.0, 1.0), "axis");
    expectPlacedNear(p.workspace.axisPoint, zeroPoint3D, "no contact point without a wedge");
    EXPECT_EQ(p.element(5).number, 5);
}

// Three numbers are enough to pin a numbering on this grid: 0 gives the corner, 1 the direction,
// and 3 where the next line begins or continues. Kinds 0 to 3 run along the rows, 4 to 7 along the
// columns. Kind 4 goes (0,0), (0,1), (1,0), (1,1), so number 3 is at (1,1); a numbering that
// turned back at the end of a column would have (1,0) there.
TEST(ProbePlacement, eachNumberingStartsAtItsCornerAndRunsItsWay)
{
    // Grid positions as (column, row) of the elements numbered 0, 1 and 3
    // on a grid of 3 columns and 2 rows.
    const struct
    {
        int kind;
        int first[2];
        int second[2];
        int fourth[2];
    } cases[] = {{0, {0, 0}, {1, 0}, {0, 1}}, {1, {2, 0}, {1, 0}, {2, 1}}, {2, {0, 1}, {1, 1}, {0, 0}},
                 {3, {2, 1}, {1, 1}, {2, 0}}, {4, {0, 0}, {0, 1}, {1, 1}}, {5, {2, 0}, {2, 1}, {1, 1}},
                 {6, {0, 1}, {0, 0}, {1, 0}}, {7, {2, 1}, {2, 0}, {1, 0}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        ProbeDescription d = placementGridProbe(3, 2);
        d.numbering = c.kind;
        const ProbePlacement p = placementOf(d);
        // Turns a (column, row) cell into the centre expected for it: (2, 1) becomes (3.5, 2.0,
        // 0).
        const auto at = [](const int(&cell)[2]) { return Point3D(0.5 + 1.5 * cell[0], 0.5 + 1.5 * cell[1], 0.0); };
        expectPlacedNear(p.element(0).centre, at(c.first), "number 0");
        expectPlacedNear(p.element(1).centre, at(c.second), "number 1");
        expectPlacedNear(p.element(3).centre, at(c.fourth), "number 3");
        EXPECT_EQ(p.element(3).number, 3);
    }
}

TEST(ProbePlacement, aWedgeTiltsTheFaceAndGivesTheContactPoint)
{
    // On a curved contact the reference point lies on the cylinder's axis, at a distance that
    // follows from the chord the wedge spans. Across y the half width is 8 / 2 = 4, hence r² - 16
    // and about 49.84; across x it is 30 / 2 = 15, hence r² - 225 and about 47.70. The radius must
    // be larger than the half width for the root to be real. Convex surfaces have the axis at
    // positive z, concave ones at negative z.
    const double r = 50.0;
    const double dA = std::sqrt(r * r - 16.0);
    const double dB = std::sqrt(r * r - 225.0);
    const struct
    {
        const char *what;
        int contact;
        Point3D axisPoint;
    } cases[] = {{"flat", 0, Point3D(15.0, 4.0, 0.0)},
                 {"cylinder along x", 1, Point3D(0.0, 4.0, dA)},
                 {"cylinder along y", 2, Point3D(15.0, 0.0, dB)},
                 {"concave along x", 3, Point3D(0.0, 4.0, -dA)},
                 {"concave along y", 4, Point3D(15.0, 0.0, -dB)},
                 {"unknown", 9, zeroPoint3D}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDescription d = placementWedgeProbe(c.contact, r);
        // The three changes belong together: a tilted face, two different heights (20 and 10) and
        // an array shifted on the face. The shift turns the first centre from (0.5, 0.5) into
        // (2.5, 1.5) before the tilt is applied.
        d.wedgeAngle = kPlacementPi / 6;
        d.height1 = 20.0;
        d.faceOffset = Point3D(2.0, 1.0, 0.0);
        const ProbePlacement p = placementOf(d);
        expectPlacedNear(p.workspace.axisPoint, c.axisPoint, "contact point");
        // The first element's centre (2.5, 1.5, 0) on the face, turned by
        // 30° about y and raised to the second height.
        expectPlacedNear(p.element(0).centre,
                         Point3D(2.5 * std::cos(kPlacementPi / 6), 1.5, -2.5 * std::sin(kPlacementPi / 6) - 10.0),
                         "element on the face");
        expectPlacedNear(p.workspace.probeAxis, Point3D(std::sin(kPlacementPi / 6), 0.0, std::cos(kPlacementPi / 6)),
                         "axis tilted");
        // With a wedge the centroid is not the mean of the elements as on the bare grid: x and y
        // are half the footprint, 30 / 2 and 8 / 2.
        expectPlacedNear(p.workspace.centroid, Point3D(15.0, 4.0, -5.0), "centre of the wedge box");
        expectPlacedNear(p.workspace.wedgePoints[6], Point3D(0.0, 0.0, -10.0), "second height");
        // Rising from height 10 to height 20 at 30° takes 10 / tan 30° = 17.32 along x, still
        // within the wedge's 30. At an angle of zero this quotient has no finite value, which is
        // why a flat face with unequal heights is refused below.
        expectPlacedNear(p.workspace.wedgePoints[7], Point3D(10.0 / std::tan(kPlacementPi / 6), 0.0, -20.0),
                         "where the face meets the first height");
        EXPECT_FALSE(elementsOutsideBlock(p));
    }
}

TEST(ProbePlacement, aProbeThatCannotBeLaidOutIsRefused)
{
    const struct
    {
        // The 8192 row has a count that agrees with its 8192 by 1 grid, so the grid check cannot
        // be what refuses it. The last row alone has a zero angle, with heights 12 and 10.
        const char *what;
        int count;
        int columns;
        double wedgeAngle;
        double height1;
    } cases[] = {{"no element", 0, 0, 0.1, 10.0},
                 {"count not the grid's", 5, 4, 0.1, 10.0},
                 {"more elements than a law holds", 8192, 8192, 0.1, 10.0},
                 {"flat face with unequal heights", 4, 4, 0.0, 12.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDescription d = placementWedgeProbe(0, 0.0);
        d.elementCount = c.count;
        d.columns = c.columns;
        d.wedgeAngle = c.wedgeAngle;
        d.height1 = c.height1;
        try {
            placementOf(d);
            ADD_FAILURE() << "placed";
        } catch (const FocalLawStatus &status) {
            EXPECT_EQ(status.code, FocalLawStatus::ProbeCannotBePlaced);
            EXPECT_EQ(status.index, 0);
        }
    }
}

TEST(ProbePlacement, turningAboutAPivotMovesPointsButNotTheAxisDirection)
{
    ProbePlacement p = placementOf(placementGridProbe(2, 1));
    // Element 1 starts at (2.0, 0.5), which is (1.5, 0) from the pivot; the quarter turn makes
    // that (0, 1.5), so it ends at (0.5, 2.0). The steps of this test build on each other, so
    // their order decides the later expected values.
    rotateArrayAboutPivot(p, Point3D(0.0, 0.0, kPlacementPi / 2), Point3D(0.5, 0.5, 0.0));
    expectPlacedNear(p.element(0).centre, Point3D(0.5, 0.5, 0.0), "the pivot stays");
    expectPlacedNear(p.element(1).centre, Point3D(0.5, 2.0, 0.0), "a quarter turn about z");
    expectPlacedNear(p.rotation, Point3D(0.0, 0.0, kPlacementPi / 2), "the angles add up");
    translateArray(p, Point3D(1.0, 0.0, 0.0));
    expectPlacedNear(p.element(1).centre, Point3D(1.5, 2.0, 0.0), "moved");
    expectPlacedNear(p.workspace.probeAxis, Point3D(0.0, 0.0, 1.0), "a direction is not moved");
    // About x the turn goes the other way.
    rotateArray(p, Point3D(kPlacementPi / 2, 0.0, 0.0));
    // This turn is about the origin, not the earlier pivot: (1.5, 2.0, 0) keeps its x, and y = 2.0
    // goes to z = -2.0.
    expectPlacedNear(p.element(1).centre, Point3D(1.5, 0.0, -2.0), "Rx of minus the angle");
}

TEST(ProbePlacement, theActiveElementsCentreIsTheMeanOfTheActiveOnes)
{
    const ProbePlacement p = placementOf(placementGridProbe(4, 1));
    QVector<LawElement> settings(4);
    try {
        // Without an active element there is no mean to form. This refusal is thrown as a plain
        // qint32 code, not as a FocalLawStatus, so a handler for one type does not catch the
        // other.
        activeElementsCentre(p, settings);
        ADD_FAILURE() << "a centre without an active element";
    } catch (qint32 code) {
        EXPECT_EQ(code, FocalLawStatus::NoEntryPoint);
    }
    settings[1].active = settings[3].active = 1;
    expectPlacedNear(activeElementsCentre(p, settings), Point3D(3.5, 0.5, 0.0), "elements 1 and 3");
}

TEST(ProbePlacement, anElementBesideTheWedgeIsOutsideIt)
{
    ProbeDescription d = placementWedgeProbe(0, 0.0);
    EXPECT_FALSE(elementsOutsideBlock(placementOf(d)));
    // Moves the row to y from 8 to 9, past the wedge's extentA of 8.
    d.faceOffset = Point3D(0.0, 8.0, 0.0);
    EXPECT_TRUE(elementsOutsideBlock(placementOf(d))) << "y beyond the wedge's width";
    EXPECT_FALSE(elementsOutsideBlock(placementOf(placementGridProbe(4, 1)))) << "no wedge";
}

TEST(PlacedProbePair, theTransmittingProbeStandsInTheReceivingOnesFrame)
{
    // Flat and curved wedges alike: the receiving probe stays in its own
    // frame, the transmitting one is turned and moved into it.
    const struct
    {
        const char *what;
        int contact;
        double radius;
    } cases[] = {{"flat", 0, 0.0}, {"convex along x", 1, 60.0}, {"concave along y", 4, 80.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDescription receive = placementWedgeProbe(c.contact, c.radius);
        receive.offset = Point3D(5.0, 0.0, 0.0);
        receive.rotation = Point3D(0.0, 0.0, kPlacementPi / 2);
        ProbeDescription transmit = placementWedgeProbe(c.contact, c.radius);
        transmit.offset = Point3D(25.0, 0.0, 0.0);
        // The transmitter comes first in the argument list. Both descriptions share one geometry,
        // so the receiver placed alone also supplies the transmitter's own coordinates for the
        // check below.
        const PlacedProbePair pair = makePlacedProbePair(transmit, receive, 5.9, true);
        const ProbePlacement alone = placementOf(receive);
        expectPlacedNear(pair.receive.placement.element(2).centre, alone.element(2).centre, "receiver not moved");
        // Differs from a single placement, where a wedge gives the centre of its box. Here it is
        // the mean of the centres 0.5, 2.0, 3.5 and 5.0, at the wedge height of 10.
        expectPlacedNear(pair.receive.placement.workspace.centroid, Point3D(2.75, 0.5, -10.0),
                         "the element centroid, not the wedge's centre");
        // 20 mm further along x, then a quarter turn back about z.
        const Point3D own = alone.element(0).centre;
        // In numbers: (0.5, 0.5) shifted by 25 - 5 = 20 is (20.5, 0.5), and the turn by -90° maps
        // (x, y) to (y, -x), giving (0.5, -20.5) with z unchanged at -10.
        expectPlacedNear(pair.transmit.placement.element(0).centre, Point3D(own.y(), -(own.x() + 20.0), own.z()),
                         "transmitter in the receiver's frame");
        EXPECT_EQ(pair.transmit.mirrored, 1);
        EXPECT_EQ(pair.receive.mirrored, 0);
        EXPECT_TRUE(pair.mirrored);
        EXPECT_EQ(pair.receive.partVelocity, 5.9);
        EXPECT_EQ(pair.transmit.placement.description.offset, transmit.offset) << "the placement keeps its copy";
    }
}

} // namespace
