// The law generators: where each places its beams (steering, entry point
// and focal point) for every focusing, with and without wedge, and the
// integer codes they throw where no beam can be placed.

#include "compute/laws/focallawstatus.h"
#include "compute/laws/lawgeneratordriver.h"
#include "compute/laws/lawlines.h"
#include "compute/laws/pairgenerator.h"
#include "compute/laws/pipelawgenerator.h"

#include "compute/laws/lawsetupbench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Checks the placed beams against geometry worked out here independently, from Snell's law and
// plain trigonometry. A test builds a LawSetupBench, sets its scan values, sizes the law table and
// calls genRun, then reads the laws back from the same bench; the table has to be sized before the
// run. Coordinates put the flat part surface at z = 0 with z growing into the part, so wedge and
// elements lie at negative z, and angles are radians counted from z towards +x. Failures arrive by
// two routes, a returned FocalLawStatus or an exception, and the later tests tell them apart.
constexpr double kGenDegree = M_PI / 180.0;
// The Snell checks use these two velocities, so they have to agree with those of the bench's wedge
// and part.
constexpr double kGenWedgeVelocity = 2.33;
constexpr double kGenShearVelocity = 3.24;

// The sector scan: -45° to 45° in 0.5° steps on a 36° wedge,
// focused at 30 mm along the beam.
LawSetupBench genSectorBench(quint32 focusing = BeamSetParams::SoundPathFocusing, double focus = 30.0)
{
    LawSetupBench bench(sectorWedgeArray(36.0 * kGenDegree));
    bench.params.scanType = BeamSetParams::SweepScan;
    bench.params.focusingMode = focusing;
    bench.params.startAngle = -45.0 * kGenDegree;
    bench.params.stopAngle = 45.0 * kGenDegree;
    bench.params.angleStep = 0.5 * kGenDegree;
    bench.params.focalDistance = focus;
    // One law per angle with both ends counted: 90° / 0.5° + 1 = 181. A test that changes the
    // range or the step sizes the table again.
    bench.sizeTable(181);
    return bench;
}

// Runs the generators on the bench and leaves the laws in bench.laws, which is why the bench is
// taken by reference. Exceptions pass through to the caller, and some tests rely on that.
FocalLawStatus genRun(LawSetupBench &bench)
{
    LawGeneratorDriver driver(bench.setup());
    return driver.run();
}

// The angle of the ray from a to b from the z axis, signed towards +x.
double genAngleFromVertical(const Point3D &a, const Point3D &b)
{
    // x comes first in atan2, so straight down is 0 and a ray from (0, 0, 0) to (1, 0, 1) gives
    // +45°. The y offset plays no part.
    return std::atan2(b.x() - a.x(), b.z() - a.z());
}

TEST(LawGenerators, theSectorScanRefractsEveryBeamAtTheWedgeBySnellsLaw)
{
    LawSetupBench bench = genSectorBench();
    ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success);
    // Fatal, because the loop and the look at law 90 below depend on this size.
    ASSERT_EQ(bench.laws.size(), 181);
    for (int k = 0; k < bench.laws.size(); ++k) {
        const LawSide &side = bench.laws.at(k).receive;
        // Law 0 is steered to -45°, law 90 to 0° and law 180 to +45°.
        const double steering = (-45.0 + 0.5 * k) * kGenDegree;
        EXPECT_NEAR(side.beamAngle, steering, 1e-12) << k;
        // The ray from the aperture's centre to the entry point crosses the
        // wedge at the angle whose sine is the part's scaled by the velocities.
        const double inWedge = genAngleFromVertical(side.referencePoint, side.entryPoint);
        // Snell's law multiplied out, so nothing is divided. At 45° in the part the sine in the
        // wedge is 0.7071 * 2.33 / 3.24 = 0.5085, which is about 30.6°.
        EXPECT_NEAR(std::sin(inWedge) * kGenShearVelocity, std::sin(steering) * kGenWedgeVelocity, 1e-9) << k;
        EXPECT_NEAR(side.entryPoint.z(), 0.0, 1e-12) << k;
        // The beam stays in the plane of its aperture; steering moves it in x and z alone.
        EXPECT_NEAR(side.entryPoint.y(), side.referencePoint.y(), 1e-12) << k;
        // Sound path: on the circle of 30 mm about the entry, along the beam.
        EXPECT_NEAR((side.focalPoint - side.entryPoint).norm(), 30.0, 1e-9) << k;
        // The distance alone would accept any point on the circle; the direction settles which one
        // it is.
        EXPECT_NEAR(genAngleFromVertical(side.entryPoint, side.focalPoint), steering, 1e-9) << k;
        EXPECT_EQ(side.thirdPoint, side.focalPoint) << k;
        // The transmit side is the receive side's copy.
        EXPECT_EQ(bench.laws.at(k).transmit.focalPoint, side.focalPoint) << k;
        EXPECT_EQ(bench.laws.at(k).transmit.entryPoint, side.entryPoint) << k;
    }
    // Law 90 is the unsteered beam, -45° + 90 * 0.5° = 0°. Its angle has to be exactly zero,
    // without a rounding remainder, and its entry point lies straight below the aperture's centre.
    const LawSide &straight = bench.laws.at(90).receive;
    EXPECT_TRUE(std::isfinite(straight.beamAngle));
    EXPECT_EQ(straight.beamAngle, 0.0);
    EXPECT_NEAR(straight.entryPoint.x(), straight.referencePoint.x(), 1e-12);
}

TEST(LawGenerators, trueDepthAndProjectionFocusLieOnTheirLines)
{
    struct Case
    {
        const char *name;
        quint32 focusing;
        // Angles in degrees and the focus in mm; the angles are converted when the bench is
        // filled.
        double start, stop, focus;
        // The coordinate of the focal point that the focusing fixes.
        std::function<double(const Point3D &)> fixed;
    };
    // True depth can be reached from any angle between -45° and 45°. The projection line lies at x
    // = 45 mm, so its sweep stays between 40° and 70°, where the beams lean towards +x.
    const Case cases[] = {
        {"true depth", BeamSetParams::TrueDepthFocusing, -45.0, 45.0, 25.0, [](const Point3D &p) { return p.z(); }},
        {"mode 5 as true depth", BeamSetParams::TrueDepthFocusingB, -45.0, 45.0, 25.0,
         [](const Point3D &p) { return p.z(); }},
        {"projection", BeamSetParams::ProjectionFocusing, 40.0, 70.0, 45.0, [](const Point3D &p) { return p.x(); }},
    };
    for (const Case &c : cases) {
        LawSetupBench bench = genSectorBench(c.focusing, c.focus);
        bench.params.startAngle = c.start * kGenDegree;
        bench.params.stopAngle = c.stop * kGenDegree;
        bench.params.angleStep = 1.0 * kGenDegree;
        // Both ends count: 91 laws from -45° to 45° and 31 from 40° to 70°, at the 1° step set
        // above.
        const int count = int(std::lround(c.stop - c.start)) + 1;
        bench.sizeTable(count);
        ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success) << c.name;
        for (int k = 0; k < count; ++k) {
            const LawSide &side = bench.laws.at(k).receive;
            EXPECT_NEAR(c.fixed(side.focalPoint), c.focus, 1e-9) << c.name << " " << k;
            // The fixed coordinate puts the focal point on a line; this puts it on the beam as
            // well, and the two together leave one point.
            EXPECT_NEAR(genAngleFromVertical(side.entryPoint, side.focalPoint), side.beamAngle, 1e-9)
                << c.name << " " << k;
            // The focal point has to lie ahead of the entry point, not on the beam's extension
            // back into the wedge.
            EXPECT_GT(side.focalPoint.z(), side.entryPoint.z()) << c.name << " " << k;
        }
    }
}

TEST(LawGenerators, onACylinderAlongYTheBeamIsSteeredFromTheSurfaceNormalWhereItEnters)
{
    for (const int contact : {ProbeDescription::ConvexAlongY, ProbeDescription::ConcaveAlongY}) {
        LawSetupBench bench(sectorWedgeArray(36.0 * kGenDegree));
        PlacedProbe &probe = bench.sides[LawSetup::ReceiveSide];
        probe.description.contactSurface = contact;
        probe.description.curvatureRadius = 100.0;
        // The contact and the radius were changed after the bench had been built, so the probe is
        // placed again; the cylinder's axis is read from this new placement.
        probe = benchPlaced(probe.description);
        bench.params.scanType = BeamSetParams::SweepScan;
        bench.params.startAngle = -30.0 * kGenDegree;
        bench.params.stopAngle = 30.0 * kGenDegree;
        bench.params.angleStep = 5.0 * kGenDegree;
        bench.params.focalDistance = 30.0;
        // From -30° to 30° in steps of 5° makes 60 / 5 + 1 = 13 laws.
        bench.sizeTable(13);
        ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success) << contact;
        const Point3D axis = probe.placement.workspace.axisPoint;
        for (const FocalLaw &law : bench.laws) {
            const LawSide &side = law.receive;
            // The axis runs along y, so y is left out and the length of this vector is the entry
            // point's distance from the axis.
            const Point3D fromAxis(side.entryPoint.x() - axis.x(), 0.0, side.entryPoint.z() - axis.z());
            EXPECT_NEAR(fromAxis.norm(), 100.0, 1e-6) << contact;
            // Into the part: towards the axis when convex, away when concave.
            const Point3D inward = contact == ProbeDescription::ConvexAlongY ? Point3D(-fromAxis) : fromAxis;
            // Signed angle from the inward normal to the beam, from cross and dot product in the
            // x-z plane. With the normal (0, 0, 1) and a beam along (1, 0, 1) it is atan2(1, 1) =
            // 45°, the same sign as on a flat part. Neither vector needs unit length, as both
            // terms scale alike.
            const double fromNormal = std::atan2(inward.z() * (side.focalPoint - side.entryPoint).x()
                                                     - inward.x() * (side.focalPoint - side.entryPoint).z(),
                                                 inward.dot(side.focalPoint - side.entryPoint));
            EXPECT_NEAR(fromNormal, side.beamAngle, 1e-6) << contact;
            EXPECT_NEAR((side.focalPoint - side.entryPoint).norm(), 30.0, 1e-9) << contact;
        }
    }
}

TEST(LawGenerators, aSweepFromTheLargerAngleRunsDownToTheSmaller)
{
    LawSetupBench bench = genSectorBench();
    // The range runs downwards while the step below stays positive: the order of start and stop
    // sets the direction. 30 / 1 + 1 = 31 laws, from 60° to 30°.
    bench.params.startAngle = 60.0 * kGenDegree;
    bench.params.stopAngle = 30.0 * kGenDegree;
    bench.params.angleStep = 1.0 * kGenDegree;
    bench.sizeTable(31);
    ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success);
    EXPECT_NEAR(bench.laws.first().receive.beamAngle, 60.0 * kGenDegree, 1e-12);
    EXPECT_NEAR(bench.laws.last().receive.beamAngle, 30.0 * kGenDegree, 1e-12);
}

TEST(LawGenerators, aLinearScanOnAWedgeKeepsItsAngleAndMovesItsEntryWithTheAperture)
{
    for (quint32 focusing :
         {BeamSetParams::SoundPathFocusing, BeamSetParams::TrueDepthFocusing, BeamSetParams::ProjectionFocusing}) {
        LawSetupBench bench(sectorWedgeArray(36.0 * kGenDegree));
        bench.params.scanType = BeamSetParams::LinearScan;
        bench.params.focusingMode = focusing;
        bench.params.startAngle = 55.0 * kGenDegree;
        // Beyond the last entry point, for the projection.
        bench.params.focalDistance = 80.0;
        bench.params.aperture = 16;
        bench.params.elementStep = 1;
        // Windows of 16 elements moved on by one: 49 of them take 48 + 16 = 64 elements.
        bench.sizeTable(49);
        ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success) << focusing;
        const LawSide &first = bench.laws.first().receive;
        for (const FocalLaw &law : bench.laws) {
            const LawSide &side = law.receive;
            // Compared exactly, because the steering is passed on without being computed anew. The
            // expected value has to be the same product as in the setup above.
            EXPECT_EQ(side.beamAngle, 55.0 * kGenDegree) << focusing;
            const double inWedge = genAngleFromVertical(side.referencePoint, side.entryPoint);
            EXPECT_NEAR(std::sin(inWedge) * kGenShearVelocity, std::sin(side.beamAngle) * kGenWedgeVelocity, 1e-9);
            EXPECT_NEAR(genAngleFromVertical(side.entryPoint, side.focalPoint), side.beamAngle, 1e-9) << focusing;
            // The one focusing of the three that fixes x; the others are judged here by entry
            // point and direction alone.
            if (focusing == BeamSetParams::ProjectionFocusing) {
                EXPECT_NEAR(side.focalPoint.x(), 80.0, 1e-9);
            }
        }
        // The windows rise along the wedge face: later entry points lie
        // further along x, by more than the aperture moves.
        const LawSide &last = bench.laws.last().receive;
        // All laws cross the wedge at the same angle, for 55° about 36.1°, since 0.8192 * 2.33 /
        // 3.24 = 0.589. A window 1 mm higher above the part therefore enters a further tan 36.1° =
        // 0.73 mm along x, on top of its own shift.
        EXPECT_GT(last.entryPoint.x() - first.entryPoint.x(), last.referencePoint.x() - first.referencePoint.x());
    }
}

// The contact generators, without wedge: the beam leaves the reference
// point itself.
TEST(LawGenerators, contactGeneratorsFocusFromTheReferencePointAlongTheirSteering)
{
    const double f = 20.0;
    // Leaves y out on purpose: with the offset of -2 in y, the full length would be the root of
    // 404, about 20.1, instead of 20.
    const auto distance = [](const Point3D &offset) { return std::hypot(offset.x(), offset.z()); };
    const auto depth = [](const Point3D &offset) { return offset.z(); };
    const auto across = [](const Point3D &offset) { return offset.x(); };
    struct Case
    {
        const char *name;
        quint32 scanType, focusing;
        double start, stop;
        // What the focusing holds at the focal distance, and its value.
        std::function<double(const Point3D &)> reach;
        // Carries a sign: the sweep from -10° to -40° reaches x = -20 although the focal distance
        // itself is set to +20.
        double reached;
        // Where the focal point lies across the array from the reference.
        double across;
    };
    const Case cases[] = {
        {"sweep, sound path", BeamSetParams::SweepScan, BeamSetParams::SoundPathFocusing, -30.0, 30.0, distance, f,
         0.0},
        {"sweep, true depth", BeamSetParams::SweepScan, BeamSetParams::TrueDepthFocusing, -30.0, 30.0, depth, f, 0.0},
        {"sweep, projection", BeamSetParams::SweepScan, BeamSetParams::ProjectionFocusing, 10.0, 40.0, across, f, 0.0},
        {"sweep, projection, negative", BeamSetParams::SweepScan, BeamSetParams::ProjectionFocusing, -10.0, -40.0,
         across, -f, 0.0},
        {"linear, sound path", BeamSetParams::LinearScan, BeamSetParams::SoundPathFocusing, 10.0, 10.0, distance, f,
         -2.0},
        {"linear, true depth", BeamSetParams::LinearScan, BeamSetParams::TrueDepthFocusing, -10.0, -10.0, depth, f,
         0.0},
        {"linear, projection", BeamSetParams::LinearScan, BeamSetParams::ProjectionFocusing, 10.0, 10.0, across, f,
         0.0},
    };
    for (const Case &c : cases) {
        LawSetupBench bench(sectorLinearArray());
        bench.params.scanType = c.scanType;
        bench.params.focusingMode = c.focusing;
        bench.params.startAngle = c.start * kGenDegree;
        bench.params.stopAngle = c.stop * kGenDegree;
        bench.params.angleStep = 5.0 * kGenDegree;
        bench.params.focalDistance = f;
        // Set for all cases, but it shows in one alone: the linear scan with sound path moves its
        // focal point to y = -2, while the other rows expect 0.
        bench.params.indexOffset = 2.0;
        bench.params.aperture = 16;
        bench.params.elementStep = 8;
        // Seven laws suit both scan types. Windows of 16 elements moved on by 8 end at 6 * 8 + 16
        // = 64 elements, and 10° to 40° in steps of 5° gives seven angles. Of the sweeps from -30°
        // to 30° these are the first seven, up to 0°.
        const int count = 7;
        bench.sizeTable(count);
        ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success) << c.name;
        for (int k = 0; k < count; ++k) {
            const LawSide &side = bench.laws.at(k).receive;
            // The bench's step is positive, so the sign comes from the order of start and stop.
            // Law 2 of the sweep from -10° to -40° is expected at -10° - 2 * 5° = -20°; a linear
            // scan keeps its start angle.
            const double step = c.scanType == BeamSetParams::SweepScan ? (c.stop > c.start ? 5.0 : -5.0) : 0.0;
            const double angle = (c.start + k * step) * kGenDegree;
            const Point3D offset = side.focalPoint - side.referencePoint;
            // Without a wedge there is no refraction to solve, so both points are equal to the
            // last bit.
            EXPECT_EQ(side.entryPoint, side.referencePoint) << c.name << " " << k;
            EXPECT_NEAR(c.reach(offset), c.reached, 1e-9) << c.name << " " << k;
            EXPECT_NEAR(std::atan2(offset.x(), offset.z()), angle, 1e-12) << c.name << " " << k;
            EXPECT_NEAR(offset.y(), c.across, 1e-12) << c.name << " " << k;
            EXPECT_NEAR(side.beamAngle, angle, 1e-12) << c.name << " " << k;
            EXPECT_EQ(side.thirdPoint, side.focalPoint) << c.name << " " << k;
        }
    }
}

TEST(LawGenerators, theNormalBeamGoesStraightDownAndTheRefractedBeamFollowsSnell)
{
    LawSetupBench normal(sectorLinearArray());
    normal.params.scanType = BeamSetParams::PlainScan;
    normal.params.focusingMode = BeamSetParams::FocusingModeZero;
    normal.params.focalDistance = 15.0;
    normal.sizeTable(1);
    ASSERT_EQ(genRun(normal).code, FocalLawStatus::Success);
    const LawSide &down = normal.laws.first().receive;
    EXPECT_EQ(down.entryPoint, down.referencePoint);
    // The focal distance is laid off along z alone, whatever the element layout.
    EXPECT_EQ(down.focalPoint, down.referencePoint + Point3D(0.0, 0.0, 15.0));
    EXPECT_EQ(down.refractedAngle, 0.0);

    // All three stay below the critical angle, so the arcsine below has a value. 0° covers a wedge
    // that does not bend the beam.
    for (const double wedgeDegrees : {0.0, 20.0, 36.0}) {
        LawSetupBench refracted(sectorWedgeArray(wedgeDegrees * kGenDegree));
        refracted.params.scanType = BeamSetParams::PlainScan;
        refracted.params.focusingMode = BeamSetParams::FocusingModeZero;
        refracted.params.focalDistance = 15.0;
        refracted.sizeTable(1);
        ASSERT_EQ(genRun(refracted).code, FocalLawStatus::Success) << wedgeDegrees;
        const LawSide &side = refracted.laws.first().receive;
        // From wedge to part, so the ratio is the inverse of the one in the sector scan's check.
        // For 36° the sine is 0.5878 * 3.24 / 2.33 = 0.817, about 54.8°.
        const double snell = std::asin(std::sin(wedgeDegrees * kGenDegree) * kGenShearVelocity / kGenWedgeVelocity);
        EXPECT_NEAR(side.refractedAngle, snell, 1e-12) << wedgeDegrees;
        EXPECT_NEAR(side.refractedAngleDeg, snell / kGenDegree, 1e-9) << wedgeDegrees;
        EXPECT_NEAR((side.focalPoint - side.entryPoint).norm(), 15.0, 1e-9) << wedgeDegrees;
    }
}

TEST(LawGenerators, anElementBeamLeavesEachElementAtTheWedgeAngle)
{
    LawSetupBench bench(sectorWedgeArray(20.0 * kGenDegree, 8));
    // Differs from the wedge's 20° so that the checks can tell the two angles apart: 20° leads
    // from the element to the surface, 5° from there into the part.
    bench.sides[LawSetup::ReceiveSide].description.secondWedgeAngle = 5.0 * kGenDegree;
    bench.params.scanType = BeamSetParams::SweepScan;
    bench.params.focusingMode = BeamSetParams::FocusingModeZero;
    bench.params.perElementLaws = true;
    bench.params.partThickness = 12.0;
    bench.sizeTable(8);
    ASSERT_EQ(genRun(bench).code, FocalLawStatus::Success);
    for (int k = 0; k < 8; ++k) {
        const Point3D &element = bench.sides.at(LawSetup::ReceiveSide).placement.element(k).centre;
        const LawSide &side = bench.laws.at(k).receive;
        // Elements lie at negative z, so the minus sign moves the entry point towards +x: from z =
        // -10 by 10 * tan 20° = 3.64 mm.
        EXPECT_NEAR(side.entryPoint.x(), element.x() - element.z() * std::tan(20.0 * kGenDegree), 1e-9) << k;
        // The beam crosses the wall at 5°, so it moves 12 * tan 5° = 1.05 mm along x on its way.
        EXPECT_NEAR(side.focalPoint.x(), side.entryPoint.x() + 12.0 * std::tan(5.0 * kGenDegree), 1e-9) << k;
        EXPECT_EQ(side.focalPoint.z(), 12.0) << k;
        // The path length is the wall thickness, not the slanted way, which would be 12 / cos 5° =
        // 12.05.
        EXPECT_EQ(side.pathLength, 12.0) << k;
        EXPECT_NEAR(side.incidenceAngle, 20.0 * kGenDegree, 1e-12) << k;
    }
    // A law past the probe's last element is refused, not read beyond it.
    bench.sizeTable(9);
    // This refusal comes as a thrown FocalLawStatus, not as a plain integer. With nine laws for
    // eight elements the last law has index 8, while the elements end at 7.
    try {
        genRun(bench);
        ADD_FAILURE() << "a law past the probe was placed";
    } catch (const FocalLawStatus &status) {
        EXPECT_EQ(status.code, FocalLawStatus::EmptyElementRange);
        EXPECT_EQ(status.index, LawSetup::ReceiveSide);
        EXPECT_EQ(status.value, 8);
    }
}

TEST(LawGenerators, aTandemPairFocusesEachProbeAtItsOwnDepth)
{
    LawSetupBench bench(sectorWedgeArray(36.0 * kGenDegree, 16));
    // The receive side gets a probe placed from the same description, so the two beams differ by
    // position and depth, not by wedge.
    bench.sides[LawSetup::ReceiveSide] = benchPlaced(sectorWedgeArray(36.0 * kGenDegree, 16));
    bench.params.scanType = BeamSetParams::LinearScan;
    bench.params.focusingMode = BeamSetParams::TrueDepthFocusing;
    bench.params.pairMode = true;
    bench.params.startAngle = 45.0 * kGenDegree;
    bench.params.secondFocusValue = 20.0;
    bench.params.focalDistance = 20.0;
    bench.sizeTable(1);
    // The receiving probe stands 60 mm further along x.
    bench.laws[0].receive.referencePoint.x() += 60.0;

    struct Case
    {
        const char *name;
        bool autoAngle;
        double receiveDepth;
    };
    for (const Case &c : {Case{"start angle", false, 20.0}, Case{"equal depths, searching", true, 20.0},
                          Case{"searched angle", true, 10.0}}) {
        // A copy for each case, which keeps the shifted reference point and starts again from
        // unrun laws.
        LawSetupBench run = bench;
        run.params.autoPairAngle = c.autoAngle;
        run.params.focalDistance = c.receiveDepth;
        ASSERT_EQ(genRun(run).code, FocalLawStatus::Success) << c.name;
        const FocalLaw &law = run.laws.first();
        EXPECT_EQ(law.transmit.focalPoint.z(), 20.0) << c.name;
        EXPECT_EQ(law.receive.focalPoint.z(), c.receiveDepth) << c.name;
        // Both beams share one angle, exactly, whether it was given or searched.
        EXPECT_EQ(law.transmit.beamAngle, law.receive.beamAngle) << c.name;
        for (const LawSide *side : {&law.transmit, &law.receive})
            EXPECT_NEAR(genAngleFromVertical(side->entryPoint, side->focalPoint), side->beamAngle, 1e-9) << c.name;
        // With equal depths two parallel beams from different places cannot meet at one x, so the
        // search has nothing to find and the start angle stays. With 20 and 10 mm they can: entry
        // points D apart need 20 * tan a = D + 10 * tan a, so tan a = D / 10.
        if (c.receiveDepth == 20.0) {
            EXPECT_NEAR(law.receive.beamAngle, 45.0 * kGenDegree, 1e-12) << c.name;
        } else {
            // Parallel beams that reach their depths at the same x.
            EXPECT_NEAR(law.transmit.focalPoint.x(), law.receive.focalPoint.x(), 1e-6) << c.name;
        }
    }
}

TEST(LawGenerators, theLineRoutinesAnswerNotANumberForALineThatNeverGetsThere)
{
    const Point3D p(1.0, 0.0, 2.0);
    // Depth 4 is halfway between z = 2 and z = 6, so x is halfway between 1 and 3; the next line
    // asks the same question the other way round.
    EXPECT_DOUBLE_EQ(xOnLineAtDepth(p, Point3D(3.0, 0.0, 6.0), 4.0), 2.0);
    EXPECT_DOUBLE_EQ(zOnLineAtX(p, Point3D(3.0, 0.0, 6.0), 2.0), 4.0);
    // Both points lie at z = 2, so depth 4 is never reached. The next line does the same with a
    // line of constant x.
    EXPECT_TRUE(std::isnan(xOnLineAtDepth(p, Point3D(3.0, 0.0, 2.0), 4.0)));
    EXPECT_TRUE(std::isnan(zOnLineAtX(p, Point3D(1.0, 0.0, 6.0), 2.0)));
}

TEST(LawGenerators, aLawThatIsNotFiniteIsRefusedWithItsIndex)
{
    // A linear projection at 0°, which the validation refuses first: its
    // beam runs parallel to the projection line.
    LawSetupBench bench(sectorWedgeArray(36.0 * kGenDegree));
    bench.params.scanType = BeamSetParams::LinearScan;
    bench.params.focusingMode = BeamSetParams::ProjectionFocusing;
    bench.params.startAngle = 0.0;
    bench.params.focalDistance = 30.0;
    bench.params.aperture = 16;
    bench.params.elementStep = 1;
    bench.sizeTable(3);
    // Returned, not thrown: the code says that the computation failed, the value names the reason
    // and the index names the first law concerned.
    const FocalLawStatus status = genRun(bench);
    EXPECT_EQ(status.code, FocalLawStatus::ComputationThrew);
    EXPECT_EQ(status.index, 0);
    EXPECT_EQ(status.value, FocalLawStatus::NonFiniteGeometry);

    LawSetupBench contact(sectorLinearArray());
    contact.params.scanType = BeamSetParams::SweepScan;
    contact.params.focusingMode = BeamSetParams::SoundPathFocusing;
    contact.params.angleStep = 1.0;
    // A focal distance that is not a number has to be refused without a wedge too, where the focal
    // point is laid off straight from the reference point.
    contact.params.focalDistance = std::numeric_limits<double>::quiet_NaN();
    contact.sizeTable(2);
    EXPECT_EQ(genRun(contact).code, FocalLawStatus::ComputationThrew);
}

// Every integer that a generator throws, with the setting that causes it.
TEST(LawGenerators, eachSettingWithoutABeamThrowsItsCode)
{
    struct Case
    {
        const char *name;
        std::function<void(LawSetupBench &)> edit;
        // Chooses the array on a wedge or the one in direct contact.
        bool wedge;
        qint32 code;
    };
    // Makes an edit for a given focusing mode. The inner lambda captures the mode by value,
    // because it runs long after the parameter has gone.
    const auto sweep = [](quint32 focusing) {
        return [focusing](LawSetupBench &b) {
            b.params.scanType = BeamSetParams::SweepScan;
            b.params.focusingMode = focusing;
        };
    };
    const Case cases[] = {
        {"projection behind the entry point",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::SweepScan;
             b.params.focusingMode = BeamSetParams::ProjectionFocusing;
             b.params.startAngle = 30.0 * kGenDegree;
             b.params.stopAngle = 40.0 * kGenDegree;
             // Beams steered to 30° and 40° lean towards +x, so they could meet x = -20 only
             // backwards, above the entry point.
             b.params.focalDistance = -20.0;
         },
         true, FocalLawStatus::FocalPointAboveEntry},
        {"contact projection behind the probe",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::SweepScan;
             b.params.focusingMode = BeamSetParams::ProjectionFocusing;
             b.params.startAngle = 30.0 * kGenDegree;
             b.params.stopAngle = -40.0 * kGenDegree;
             // The three beams are steered to 30°, -5° and -40°, so they change sides within the
             // sweep. A projection line on the +x side is out of reach for the last two.
             b.params.angleStep = 35.0 * kGenDegree;
         },
         false, FocalLawStatus::FocalPointAboveEntry},
        {"sweep in mode 4", sweep(BeamSetParams::SampledArcFocusing), true, FocalLawStatus::FocusingNotForScanType},
        {"sweep in mode 6", sweep(6), true, FocalLawStatus::FocusingNotForScanType},
        {"linear in mode 0",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::LinearScan;
             b.params.focusingMode = BeamSetParams::FocusingModeZero;
         },
         true, FocalLawStatus::FocusingNotForScanType},
        {"single beam in mode 1",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::PlainScan;
             b.params.focusingMode = BeamSetParams::SoundPathFocusing;
         },
         true, FocalLawStatus::FocusingNotForScanType},
        {"sampled pipe off a pipe", [](LawSetupBench &b) { b.params.scanType = BeamSetParams::ElementRangeScan; }, true,
         FocalLawStatus::FocusingNotForScanType},
        {"pair in sound path",
         [](LawSetupBench &b) {
             b.params.pairMode = true;
             b.params.scanType = BeamSetParams::LinearScan;
             b.params.focusingMode = BeamSetParams::SoundPathFocusing;
         },
         true, FocalLawStatus::FocusingNotForScanType},
        {"pair without wedge",
         [](LawSetupBench &b) {
             b.params.pairMode = true;
             b.params.scanType = BeamSetParams::LinearScan;
             b.params.focusingMode = BeamSetParams::TrueDepthFocusing;
         },
         false, FocalLawStatus::FocusingNotForScanType},
        {"projected single beam without wedge",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::TofdScan;
             b.params.focusingMode = BeamSetParams::FocusingModeZero;
         },
         false, FocalLawStatus::WedgeRequired},
        {"pair of a sweep", [](LawSetupBench &b) { b.params.pairMode = true; }, true,
         FocalLawStatus::ScanTypeNotSupported},
        {"scan type 7", [](LawSetupBench &b) { b.params.scanType = 7; }, true, FocalLawStatus::ScanTypeNotSupported},
        {"refracted beyond the critical angle",
         [](LawSetupBench &b) {
             // No angle is set here: the loop below sees the expected code and builds the bench on
             // a steeper wedge.
             b.params.scanType = BeamSetParams::PlainScan;
             b.params.focusingMode = BeamSetParams::FocusingModeZero;
         },
         true, FocalLawStatus::BeyondCriticalAngle},
        {"projected refraction beyond the critical angle",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::TofdScan;
             b.params.focusingMode = BeamSetParams::FocusingModeZero;
         },
         true, FocalLawStatus::BeyondCriticalAngle},
        {"refraction with a wedge velocity of 0",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::PlainScan;
             b.params.focusingMode = BeamSetParams::FocusingModeZero;
             // The velocity is the divisor in Snell's law, so no sine within 1 can result, and the
             // answer is the critical angle's code.
             b.sides[LawSetup::ReceiveSide].description.wedgeVelocity = 0.0;
         },
         true, FocalLawStatus::BeyondCriticalAngle},
        {"pair steered to the limit",
         [](LawSetupBench &b) {
             b.params.pairMode = true;
             b.params.scanType = BeamSetParams::LinearScan;
             b.params.focusingMode = BeamSetParams::TrueDepthFocusing;
             // Still short of 90°, but already refused with a code.
             b.params.startAngle = 89.5 * kGenDegree;
         },
         true, FocalLawStatus::NoEntryPoint},
        {"pipe beam beyond the critical angle",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::SecondLinearScan;
             b.params.cylindricalPart = true;
             b.params.outerRadius = 100.0;
             b.params.partThickness = 20.0;
             b.params.startAngle = 60.0 * kGenDegree;
             b.params.stopAngle = 70.0 * kGenDegree;
             // A wedge faster than the part turns the limit round: to steer at 60°, the sine in
             // the wedge would have to be 0.866 * 5 / 3.24 = 1.34.
             b.sides[LawSetup::ReceiveSide].description.wedgeVelocity = 5.0;
         },
         true, FocalLawStatus::PipeBeyondCriticalAngle},
        {"pipe of radius 0",
         [](LawSetupBench &b) {
             b.params.scanType = BeamSetParams::ElementRangeScan;
             // This flag separates the case from the sampled pipe off a pipe above, which has the
             // same scan type and expects another code. The radius is left as the bench has it.
             b.params.cylindricalPart = true;
         },
         true, PipeLawGenerator::kProbeOffPipe},
    };
    for (const Case &c : cases) {
        // 50° lies beyond the critical angle of 2.33 into 3.24 mm/µs (46°).
        const bool beyond = c.code == FocalLawStatus::BeyondCriticalAngle;
        // At 50° the sine in the part would be 0.766 * 3.24 / 2.33 = 1.07, so no refracted beam
        // exists; at 36° it is 0.82.
        LawSetupBench bench(c.wedge ? sectorWedgeArray((beyond ? 50.0 : 36.0) * kGenDegree) : sectorLinearArray());
        bench.params.angleStep = 5.0 * kGenDegree;
        bench.params.focalDistance = 20.0;
        // Applied after the two common values, so that a case can replace them, as the contact
        // projection does with its step of 35°.
        c.edit(bench);
        bench.sizeTable(3);
        // A run that returns, even with a failure status, is reported as nothing thrown. Plain
        // integers alone are caught, so a thrown FocalLawStatus would end the test as a failure.
        try {
            genRun(bench);
            ADD_FAILURE() << c.name << ": nothing thrown";
        } catch (qint32 code) {
            // Compared without being fatal, so the remaining cases still run after a wrong code.
            EXPECT_EQ(code, c.code) << c.name;
        }
    }
}

} // namespace
