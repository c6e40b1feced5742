// The law element geometry on small set-ups whose law tables are filled by
// hand, as a generator leaves them: the contact pass with the refracted
// angle's sign, the wedge pass against the test's own Snell computation,
// the two-probe pass, the beam value, and the laws it refuses.

#include "compute/laws/flatsurfaceraymodel.h"
#include "compute/laws/lawgeometry.h"
#include "compute/laws/probeplacement.h"
#include "support/transducerformulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kGeometryTestPi = 3.14159265358979323846;
// The bench uses this for both the part velocity and the mode velocity. Against the default wedge
// the sine ratio is 2.33 / 3.24, about 0.719, so a beam refracted at 30 degrees comes from about
// 21.1 degrees in the wedge.
constexpr double kGeometryPartVelocity = 3.24;

double geometryRadians(double degrees)
{
    return degrees * kGeometryTestPi / 180.0;
}

// Eight elements 0.8 mm wide on a 1 mm pitch, 10 mm long, 5 MHz.
ProbeDescription geometryContactProbe()
{
    ProbeDescription d;
    d.elementCount = d.columns = 8;
    d.rows = 1;
    d.elementWidth = 0.8;
    d.gapX = 0.2;
    d.elementLength = 10.0;
    d.frequency = 5.0;
    return d;
}

// Sixteen elements 0.5 mm wide on a 0.6 mm pitch on a flat 36-degree wedge
// of 2.33 mm/µs whose face starts 5 mm above the part.
ProbeDescription geometryWedgeProbe(double wedgeVelocity = 2.33)
{
    // Starts from the contact probe, so the 10 mm element length, the single row and the 5 MHz
    // carry over. The wedge velocity stays a parameter because the refusal cases need wedges
    // nearly as fast as the part, or faster.
    ProbeDescription d = geometryContactProbe();
    d.elementCount = d.columns = 16;
    d.elementWidth = 0.5;
    d.gapX = 0.1;
    d.hasWedge = true;
    d.contactSurface = ProbeDescription::FlatContact;
    d.wedgeAngle = geometryRadians(36.0);
    d.height2 = 5.0;
    // The face rises at the wedge angle over 45 mm, so this end stands at 5 + 45 × tan 36°, about
    // 37.7 mm.
    d.height1 = 5.0 + 45.0 * std::tan(d.wedgeAngle);
    d.extentA = 12.0;
    d.extentB = 50.0;
    d.wedgeVelocity = wedgeVelocity;
    return d;
}

PlacedProbe geometryPlaced(const ProbeDescription &description)
{
    PlacedProbe probe;
    probe.description = description;
    placeProbeDefault(probe.placement, description, nullptr, true);
    return probe;
}

// A law table of a scan of one or two probes, every element of both
// sides active and each reference point the centre of its elements.
struct GeometryBench
{
    BeamSetParams params;
    FocalLaws laws;
    QVector<PlacedProbe> sides;

    // Index 0 of sides is the transmitting probe and index 1 the receiving one. The last element
    // numbers are inclusive, hence the count less one.
    GeometryBench(const ProbeDescription &transmit, const ProbeDescription &receive)
        : sides{geometryPlaced(transmit), geometryPlaced(receive)}
    {
        params.partVelocity = kGeometryPartVelocity;
        params.modeVelocity = kGeometryPartVelocity;
        params.lastElement0 = quint32(transmit.elementCount - 1);
        params.lastElement1 = quint32(receive.elementCount - 1);
    }
    // Both sides get their own placement of the same description, which is why the one-probe
    // helpers below may read side 1 and still fill the transmit side correctly.
    explicit GeometryBench(const ProbeDescription &probe)
        : GeometryBench(probe, probe)
    {
    }

    // A law whose sides the generator aimed at the focal point through the
    // entry point with the beam angle.
    FocalLaw &addLaw(double beamAngle, const Point3D &entry, const Point3D &focalPoint)
    {
        // The returned reference points into the vector, so it holds only until the next law is
        // appended. Tests that change several laws go back through the table by index.
        laws.append(FocalLaw());
        FocalLaw &law = laws.last();
        for (int i = 0; i < 2; ++i) {
            LawSide &side = i == 0 ? law.transmit : law.receive;
            side.elements.resize(sides.at(i).placement.elements().size());
            for (LawElement &element : side.elements)
                element.active = 1;
            // Taken after the active flags are set, because the centre is formed from them.
            // Switching an element off later leaves the reference point where it was.
            side.referencePoint = activeElementsCentre(sides.at(i).placement, side.elements);
            side.beamAngle = beamAngle;
            side.entryPoint = entry;
            side.focalPoint = side.thirdPoint = focalPoint;
            // Copied when the law is added, so a test has to set params.unfocused before it adds
            // its laws.
            side.unfocused = params.unfocused;
        }
        return law;
    }

    // A law of the contact probe, focused at the distance along the beam
    // angle from the probe's centre.
    void addContactLaw(double beamAngle, double distance)
    {
        const Point3D reference = sides.at(1).placement.workspace.centroid;
        // z grows into the part and a positive angle leans towards +x. At 20 degrees and 30 mm the
        // focus lies about 10.26 mm along x and 28.19 mm deeper than the centre.
        addLaw(beamAngle, reference, reference + distance * Point3D(std::sin(beamAngle), 0.0, std::cos(beamAngle)));
    }

    // A law of the wedge probe refracted at the angle: its entry by the
    // test's own Snell's law from the centre of the elements, its focus
    // 30 mm along the beam in the part, the index offset added to y.
    void addWedgeLaw(double refracted, double indexOffset = 0.0)
    {
        const PlacedProbe &probe = sides.at(1);
        const Point3D reference = elementsCentre(probe.placement);
        // Snell's law solved for the wedge side. For 40 degrees in the part the sine is 0.719 ×
        // 0.643 = 0.462, an angle of about 27.5 degrees in the wedge.
        const double wedge = std::asin(probe.description.wedgeVelocity / kGeometryPartVelocity * std::sin(refracted));
        // The ray has to travel -reference.z() to reach z = 0, and moves sideways by that height
        // times tan(wedge): about 0.52 mm for each mm at 40 degrees refracted.
        const Point3D entry(reference.x() - reference.z() * std::tan(wedge), reference.y(), 0.0);
        Point3D focus = entry + 30.0 * Point3D(std::sin(refracted), 0.0, std::cos(refracted));
        // The entry keeps the y of the elements, so a non-zero offset takes the focus out of the
        // plane the entry was computed in. The entry given to the pass is then only a starting
        // value, not the answer.
        focus.y() += indexOffset;
        addLaw(refracted, entry, focus);
    }

    static Point3D elementsCentre(const ProbePlacement &placement)
    {
        Point3D sum = zeroPoint3D;
        for (const ElementGeometry &element : placement.elements())
            sum += element.centre;
        return sum / placement.elements().size();
    }
};

// Snell's law at z = 0 for the ray from p through the entry to the focus,
// and the three in one vertical plane.
void expectRefractedAtEntry(const Point3D &p, const Point3D &entry, const Point3D &focus, double wedgeVelocity)
{
    // The wedge is flat, so its contact plane is z = 0 and the normal is the z axis. The checks
    // below depend on that; the curved contacts are tested with their own normals.
    EXPECT_NEAR(entry.z(), 0.0, 1e-12);
    const Point3D in = entry - p;
    const Point3D out = focus - entry;
    // The horizontal share of a ray's length is the sine of its angle to z. Dividing each sine by
    // its own velocity must give the same number on both sides of the surface.
    EXPECT_NEAR(in.head<2>().norm() / in.norm() / wedgeVelocity,
                out.head<2>().norm() / out.norm() / kGeometryPartVelocity, 1e-9);
    // A horizontal vector at right angles to the line from p to the focus. Its product with the
    // path from p to the entry vanishes when the entry lies on that line seen from above; the
    // tolerance grows with the distance.
    const Point2D across(-(focus.y() - p.y()), focus.x() - p.x());
    EXPECT_NEAR(across.dot((entry - p).head<2>()), 0.0, 1e-9 * (1.0 + across.norm()));
}

TEST(LawGeometry, theContactPassFiresEachActiveElementFromItsPlace)
{
    GeometryBench bench(geometryContactProbe());
    const struct
    {
        double degrees;
        double expectedSign;
    } cases[] = {{20.0, 1.0}, {-20.0, -1.0}, {0.0, 0.0}};
    for (const auto &c : cases)
        bench.addContactLaw(geometryRadians(c.degrees), 30.0);
    const Point3D kept(7.0, 7.0, 7.0);
    // Switched off after the law was added, with values left in the element, to show that the pass
    // clears the entry and the path of an inactive element instead of skipping it. The law itself
    // still aims from the centre of all eight.
    bench.laws[0].receive.elements[2].active = 0;
    bench.laws[0].receive.elements[2].entryPoint = kept;
    bench.laws[0].receive.elements[2].pathLength = 5.0;
    LawGeometry geometry(bench.laws, bench.sides, bench.params);
    const FocalLawStatus status = geometry.contactPass();
    ASSERT_EQ(status.code, FocalLawStatus::Success);
    for (int k = 0; k < bench.laws.size(); ++k) {
        SCOPED_TRACE(cases[k].degrees);
        const LawSide &side = bench.laws.at(k).receive;
        // The sign follows the side to which the beam leans: an unsigned angle from a dot product
        // alone would turn the -20 degree case into +20.
        const double expected = cases[k].expectedSign * std::abs(geometryRadians(cases[k].degrees));
        EXPECT_NEAR(side.refractedAngle, expected, 1e-12);
        EXPECT_NEAR(side.refractedAngleDeg, cases[k].degrees, 1e-10);
        // Without a wedge the beam enters the part at the reference point itself, so the
        // comparison is exact.
        EXPECT_EQ(side.entryPoint, side.referencePoint);
        EXPECT_NEAR(side.pathLength, 30.0, 1e-12);
        EXPECT_NEAR(bench.laws.at(k).transmit.refractedAngle, expected, 1e-12);
        for (int e = 0; e < side.elements.size(); ++e) {
            const LawElement &element = side.elements.at(e);
            // The position is written for the inactive element too, unlike in the wedge pass,
            // which leaves it alone.
            EXPECT_EQ(element.position, bench.sides.at(1).placement.element(e).centre);
            if (!element.active) {
                EXPECT_EQ(element.entryPoint, zeroPoint3D);
                EXPECT_EQ(element.pathLength, 0.0);
                continue;
            }
            EXPECT_EQ(element.entryPoint, element.position);
            EXPECT_DOUBLE_EQ(element.pathLength, (side.focalPoint - element.position).norm());
        }
    }
}

TEST(LawGeometry, unfocusedLawsHaveNoElementPaths)
{
    for (bool wedge : {false, true}) {
        SCOPED_TRACE(wedge);
        GeometryBench bench(wedge ? geometryWedgeProbe() : geometryContactProbe());
        // Set ahead of the laws, since each side takes its own flag from here as it is added.
        bench.params.unfocused = true;
        if (wedge)
            bench.addWedgeLaw(geometryRadians(40.0));
        else
            bench.addContactLaw(geometryRadians(15.0), 30.0);
        LawGeometry geometry(bench.laws, bench.sides, bench.params);
        ASSERT_EQ((wedge ? geometry.singleProbeWedgePass() : geometry.contactPass()).code, FocalLawStatus::Success);
        const LawSide &side = bench.laws.at(0).receive;
        for (const LawElement &element : side.elements) {
            EXPECT_EQ(element.pathLength, 0.0);
            // Each element's ray is refracted into the central direction.
            if (wedge) {
                // An unfocused beam has no common point to aim at. A point one unit beyond each
                // element's own entry in the 40 degree direction takes the place of the focus, so
                // the Snell check also proves the rays parallel in the part.
                const Point3D u(std::sin(geometryRadians(40.0)), 0.0, std::cos(geometryRadians(40.0)));
                expectRefractedAtEntry(element.position, element.entryPoint, element.entryPoint + u, 2.33);
            }
        }
    }
}

TEST(LawGeometry, theAngleToATiltedProbeAxisIsANumberAlongTheAxis)
{
    // A probe turned about y so far that the cosine of its own axis with
    // itself, divided out, rounds above 1: acos of it would not be a
    // number.
    GeometryBench bench(geometryContactProbe());
    double turn = 0.0;
    // Tries turns of 0.001 rad and up until one rounds the wrong way. Zero means that none was
    // found, so the search starts at 1. Every turn is applied to a new copy of the placement, so
    // the rotations do not add up.
    for (int i = 1; i < 5000 && turn == 0.0; ++i) {
        ProbePlacement placement = bench.sides.at(1).placement;
        rotateArray(placement, Point3D(0.0, i * 1e-3, 0.0));
        const Point3D axis = placement.workspace.probeAxis;
        // Adding the centroid and taking it away again looks idle but matters: it brings in the
        // rounding that a focus stored as a point has when the direction is formed from it.
        const Point3D v = (placement.workspace.centroid + 30.0 * axis) - placement.workspace.centroid;
        if (v.dot(axis) / (v.norm() * axis.norm()) > 1.0)
            turn = i * 1e-3;
    }
    // Without such a turn the test would pass without reaching the case it is for, so it stops
    // here.
    ASSERT_NE(turn, 0.0) << "no turn whose cosine rounds above 1";
    for (PlacedProbe &side : bench.sides)
        rotateArray(side.placement, Point3D(0.0, turn, 0.0));
    const ProbeLayoutWorkspace &w = bench.sides.at(1).placement.workspace;
    bench.addLaw(turn, w.centroid, w.centroid + 30.0 * w.probeAxis);
    LawGeometry geometry(bench.laws, bench.sides, bench.params);
    ASSERT_EQ(geometry.contactPass().code, FocalLawStatus::Success);
    // An exact comparison is meant: acos of 1 is exactly 0, and a NaN equals nothing, so a cosine
    // left above 1 fails here.
    EXPECT_EQ(bench.laws.at(0).receive.refractedAngle, 0.0);
}

TEST(LawGeometry, theWedgePassFollowsSnellsLawForEveryElementAndTheCentralRay)
{
    GeometryBench bench(geometryWedgeProbe());
    const double degrees[] = {-30.0, 0.0, 30.0, 45.0};
    for (double d : degrees)
        bench.addWedgeLaw(geometryRadians(d));
    // The fifth law has its focus 5 mm off the plane of the array. Its beam angle no longer
    // describes the true ray, so the angle checks below stop at k < 4, while Snell's law is still
    // checked.
    bench.addWedgeLaw(geometryRadians(20.0), 5.0);
    const Point3D kept(7.0, 7.0, 7.0);
    bench.laws[1].receive.elements[3].active = 0;
    // A marker the pass must leave in place: for an inactive element it clears the entry and the
    // path but does not write the position.
    bench.laws[1].receive.elements[3].position = kept;
    LawGeometry geometry(bench.laws, bench.sides, bench.params);
    ASSERT_EQ(geometry.singleProbeWedgePass().code, FocalLawStatus::Success);
    const ProbeDescription &probe = bench.sides.at(1).description;
    for (int k = 0; k < bench.laws.size(); ++k) {
        SCOPED_TRACE(k);
        for (const LawSide *side : {&bench.laws.at(k).transmit, &bench.laws.at(k).receive}) {
            const double refracted = side->beamAngle;
            const Point3D focus = side->focalPoint;
            if (k < 4) {
                EXPECT_NEAR(side->refractedAngle, refracted, 1e-6);
                EXPECT_NEAR(side->refractedAngleDeg, side->refractedAngle * 180.0 / kGeometryTestPi, 1e-12);
                const double wedge = std::asin(probe.wedgeVelocity / kGeometryPartVelocity * std::sin(refracted));
                // Only the refracted angle has a sign. The -30 degree law must give a refracted
                // angle of -30 degrees and an incidence of about +21.1.
                EXPECT_NEAR(side->incidenceAngle, std::abs(wedge), 1e-6);
                // The path counts only the stretch inside the part, from the entry to the focus.
                // The wedge stretch is not in it, and the same holds for each element's path
                // below.
                EXPECT_NEAR(side->pathLength, 30.0, 1e-6);
            }
            expectRefractedAtEntry(side->referencePoint, side->entryPoint, focus, probe.wedgeVelocity);
            EXPECT_TRUE(std::isfinite(side->refractedAngle));
            for (int e = 0; e < side->elements.size(); ++e) {
                const LawElement &element = side->elements.at(e);
                if (!element.active) {
                    EXPECT_EQ(element.position, kept);
                    EXPECT_EQ(element.entryPoint, zeroPoint3D);
                    EXPECT_EQ(element.pathLength, 0.0);
                    continue;
                }
                EXPECT_EQ(element.position, bench.sides.at(1).placement.element(e).centre);
                expectRefractedAtEntry(element.position, element.entryPoint, focus, probe.wedgeVelocity);
                EXPECT_DOUBLE_EQ(element.pathLength, (focus - element.entryPoint).norm());
            }
            // The near field of the sixteen elements, scaled from the wedge
            // into the part, less what the wedge path takes of it.
            const double nearField =
                nearFieldLength({16 * 0.5 + 15 * 0.1, 10.0}, kGeometryPartVelocity / probe.frequency, true);
            const double wedgePath = (side->entryPoint - side->referencePoint).norm();
            // The two wedge terms together add wedgePath × (1 - 2.33 / 3.24), about 0.28 mm for
            // each mm of wedge. The first turns the wedge path into its equivalent in the part and
            // the second adds its real length, so the value counts from the reference point and
            // not from the entry.
            EXPECT_NEAR(side->beamValue,
                        nearField * std::cos(side->refractedAngle) / std::cos(side->incidenceAngle)
                            - wedgePath * probe.wedgeVelocity / kGeometryPartVelocity + wedgePath,
                        1e-9);
        }
    }
}

TEST(LawGeometry, onACurvedContactTheAnglesAreTakenFromTheNormalIntoThePart)
{
    // A focus 30 mm straight below the elements' centre: the central ray
    // enters nearly along the normal into the part, convex or concave,
    // and Snell's law holds at the entry's own normal.
    for (int kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        ProbeDescription probe = geometryWedgeProbe();
        probe.contactSurface = kind;
        probe.curvatureRadius = 100.0;
        GeometryBench bench(probe);
        const Point3D reference = GeometryBench::elementsCentre(bench.sides.at(1).placement);
        const Point3D focus(reference.x(), reference.y(), 30.0);
        // The entry given lies on the flat plane z = 0. The pass has to move it onto the cylinder,
        // as the 100 mm radius check below proves.
        bench.addLaw(0.0, Point3D(reference.x(), reference.y(), 0.0), focus);
        LawGeometry geometry(bench.laws, bench.sides, bench.params);
        ASSERT_EQ(geometry.singleProbeWedgePass().code, FocalLawStatus::Success);
        const LawSide &side = bench.laws.at(0).receive;
        const Point3D k = bench.sides.at(1).placement.workspace.axisPoint;
        // Kinds 2 and 4 have the cylinder axis along y and kinds 1 and 3 along x. The component
        // along the axis is dropped to get the radius at the entry.
        const bool alongY = kind == 2 || kind == 4;
        const Point3D radial = side.entryPoint - k;
        // In kinds 1 and 2 the normal into the part points towards the axis, in 3 and 4 away from
        // it, hence the change of sign.
        const Point3D normal = (kind <= 2 ? -1.0 : 1.0)
            * (alongY ? Point3D(radial.x(), 0.0, radial.z()) : Point3D(0.0, radial.y(), radial.z()));
        EXPECT_NEAR(normal.norm(), 100.0, 1e-9);
        // The bound of 0.3 rad, about 17 degrees, tells the two normals apart: measured from the
        // one pointing out of the part, these angles would come out near pi.
        EXPECT_LT(std::abs(side.refractedAngle), 0.3);
        EXPECT_LT(side.incidenceAngle, 0.3);
        const double incidence = std::acos(normal.dot(side.entryPoint - side.referencePoint)
                                           / (normal.norm() * (side.entryPoint - side.referencePoint).norm()));
        EXPECT_NEAR(side.incidenceAngle, incidence, 1e-9);
        // The incidence is unsigned and the refracted angle signed, so its magnitude is taken
        // before the sines are compared.
        EXPECT_NEAR(std::sin(side.incidenceAngle) / probe.wedgeVelocity,
                    std::sin(std::abs(side.refractedAngle)) / kGeometryPartVelocity, 1e-5);
    }
}

TEST(LawGeometry, theTwoProbePassTakesEachSideByItsOwnProbe)
{
    GeometryBench bench(geometryWedgeProbe(), geometryContactProbe());
    // The transmit side through the wedge, the receive side from the
    // contact probe's elements; the generator aimed both at one focus.
    const Point3D focus(20.0, 0.25, 25.0);
    // Both sides start with the same angle and entry; the entries are then set apart. The checks
    // rest on the geometry found for each side, not on the 0.5 rad.
    bench.addLaw(0.5, zeroPoint3D, focus);
    bench.laws[0].receive.entryPoint = bench.laws[0].receive.referencePoint;
    bench.laws[0].transmit.entryPoint = Point3D(15.0, 0.25, 0.0);
    LawGeometry geometry(bench.laws, bench.sides, bench.params);
    ASSERT_EQ(geometry.twoProbePass().code, FocalLawStatus::Success);
    const LawSide &transmit = bench.laws.at(0).transmit;
    const LawSide &receive = bench.laws.at(0).receive;
    expectRefractedAtEntry(transmit.referencePoint, transmit.entryPoint, focus, 2.33);
    for (const LawElement &element : transmit.elements)
        expectRefractedAtEntry(element.position, element.entryPoint, focus, 2.33);
    EXPECT_EQ(receive.entryPoint, receive.referencePoint);
    for (int e = 0; e < receive.elements.size(); ++e)
        EXPECT_EQ(receive.elements.at(e).entryPoint, bench.sides.at(1).placement.element(e).centre);
    // The focus lies on the +x side of the receiving probe, so its angle is positive even though
    // this side has no wedge.
    EXPECT_GT(receive.refractedAngle, 0.0);
}

TEST(LawGeometry, theBeamValueIsTheNearFieldOfTheActiveAperture)
{
    const struct
    {
        const char *what;
        quint32 scanType;
        quint32 aperture;
        qint32 kind;
        int elements;
    } cases[] = {
        {"a sweep over the whole range", BeamSetParams::SweepScan, 0, 0, 8},
        {"a linear scan's aperture", BeamSetParams::LinearScan, 3, 0, 3},
        {"the second linear scan's aperture", BeamSetParams::SecondLinearScan, 5, 0, 5},
        {"a probe whose aperture is not rectangular", BeamSetParams::SweepScan, 0, 2, 8},
    };
    // The sweep has its aperture set to 0 and must take the eight elements from the first to the
    // last; the linear scans must take their 3 or 5 even though every element is active.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDescription probe = geometryContactProbe();
        probe.kind = c.kind;
        GeometryBench bench(probe);
        bench.params.scanType = c.scanType;
        bench.params.aperture = c.aperture;
        bench.addContactLaw(0.0, 30.0);
        LawGeometry geometry(bench.laws, bench.sides, bench.params);
        // Called with no geometry pass before it. A contact probe has no wedge path and no
        // refraction to scale by, so the near field itself is the expected value.
        geometry.beamValuePass();
        // There is one gap fewer than there are elements: three give 3 × 0.8 + 2 × 0.2 = 2.8 mm,
        // eight give 7.8 mm.
        const double aperture = c.elements * 0.8 + (c.elements - 1) * 0.2;
        const double expected = nearFieldLength({aperture, 10.0}, kGeometryPartVelocity / 5.0, c.kind != 2);
        EXPECT_NEAR(bench.laws.at(0).receive.beamValue, expected, 1e-12);
        EXPECT_NEAR(bench.laws.at(0).transmit.beamValue, expected, 1e-12);
    }
}

TEST(LawGeometry, lawsWithoutEntryOrWithGeometryThatIsNotFiniteAreRefused)
{
    enum class Pass {
        Contact,
        Wedge,
        TwoProbes
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *what;
        Pass pass;
        bool wedgeTransmits;
        bool wedgeReceives;
        bool unfocused;
        double wedgeVelocity;
        // The beam angle of law 2. With a 3.9 wedge, 1.0 rad needs a wedge sine of 1.204 × 0.841 =
        // 1.013, which no angle has. At 3.2399 and 89 degrees an angle exists, but the entry lies
        // about 52 mm away for each mm of height.
        double refracted;
        // Added to the receive focus of law 2.
        double focusShift;
        // The index depends on the code: for NoEntryPoint it is the side, 0 transmitting and 1
        // receiving, and for ComputationThrew it is the law, with the reason in the value.
        FocalLawStatus expected;
    } cases[] = {
        {"a focus that is not a number, without wedge",
         Pass::Contact,
         false,
         false,
         false,
         2.33,
         0.3,
         nan,
         {FocalLawStatus::ComputationThrew, 2, FocalLawStatus::NonFiniteGeometry}},
        {"beyond the critical angle, wedge faster than the part",
         Pass::Wedge,
         true,
         true,
         true,
         3.9,
         1.0,
         0.0,
         {FocalLawStatus::NoEntryPoint, 0, 0}},
        {"an entry far beyond the array",
         Pass::Wedge,
         true,
         true,
         true,
         3.2399,
         geometryRadians(89.0),
         0.0,
         {FocalLawStatus::NoEntryPoint, 0, 0}},
        {"the receiving wedge beyond the critical angle",
         Pass::TwoProbes,
         false,
         true,
         true,
         3.9,
         1.0,
         0.0,
         {FocalLawStatus::NoEntryPoint, 1, 0}},
        {"the transmitting wedge beyond the critical angle",
         Pass::TwoProbes,
         true,
         false,
         true,
         3.9,
         1.0,
         0.0,
         {FocalLawStatus::NoEntryPoint, 0, 0}},
        {"a contact side whose focus is not a number",
         Pass::TwoProbes,
         true,
         false,
         false,
         2.33,
         0.3,
         nan,
         {FocalLawStatus::ComputationThrew, 2, FocalLawStatus::NonFiniteGeometry}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeDescription wedge = geometryWedgeProbe(c.wedgeVelocity);
        GeometryBench bench(c.wedgeTransmits ? wedge : geometryContactProbe(),
                            c.wedgeReceives ? wedge : geometryContactProbe());
        bench.params.unfocused = c.unfocused;
        for (int k = 0; k < 4; ++k) {
            // The other laws lean by 0.2 rad, which even the 3.9 wedge can refract: 1.204 × 0.199
            // is about 0.24.
            const double angle = k == 2 ? c.refracted : 0.2;
            const Point3D entry(5.0, 5.0, 0.0);
            FocalLaw &law = bench.addLaw(angle, entry, entry + 30.0 * Point3D(std::sin(angle), 0.0, std::cos(angle)));
            if (k == 2)
                law.receive.focalPoint.x() += c.focusShift;
        }
        // Law 2 is the one; the laws before it pass.
        if (c.expected.code == FocalLawStatus::NoEntryPoint) {
            for (int k = 0; k < 2; ++k) {
                FocalLaw &law = bench.laws[k];
                // A beam straight down has a sine of 0 and so an entry at any wedge velocity. This
                // keeps the refusal from coming from a law ahead of law 2.
                law.transmit.focalPoint = law.transmit.entryPoint + Point3D(0.0, 0.0, 30.0);
                law.receive.focalPoint = law.receive.entryPoint + Point3D(0.0, 0.0, 30.0);
            }
        }
        LawGeometry geometry(bench.laws, bench.sides, bench.params);
        const FocalLawStatus status = c.pass == Pass::Contact
            ? geometry.contactPass()
            : (c.pass == Pass::Wedge ? geometry.singleProbeWedgePass() : geometry.twoProbePass());
        EXPECT_EQ(status.code, c.expected.code);
        EXPECT_EQ(status.index, c.expected.index);
        EXPECT_EQ(status.value, c.expected.value);
    }
}

} // namespace
