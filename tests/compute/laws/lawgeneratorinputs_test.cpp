// Every value a generator reads can come from a file: whatever it holds,
// each generator ends at once with a status code or a thrown code, never
// with a crash, a hang or a law that is not finite.

#include "compute/laws/focallawstatus.h"
#include "compute/laws/lawgeneratordriver.h"
#include "compute/laws/nonfinitelaw.h"

#include "compute/laws/lawsetupbench.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// Runs every law generator setup in one table against every damaged input in another and judges
// how the run ends. inputBench builds a fresh bench from a setup, the edit then changes values in
// it, and a LawGeneratorDriver made from bench.setup() fills bench.laws. A run may end in three
// ways: Success with finite laws, a returned ComputationThrew, or an exception of one of three
// caught types. The time is checked on all of these paths, and the setup and edit names label each
// failure.
constexpr double kInputNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInputInfinity = std::numeric_limits<double>::infinity();

struct InputSetup
{
    const char *name;
    quint32 scanType;
    quint32 focusing;
    bool wedge;
    bool pipe;
    bool pair;
};

struct InputEdit
{
    const char *name;
    std::function<void(LawSetupBench &)> apply;
};

// Gives the values that the edits start from. Lengths are in mm and angles in radians, so 0.6 is
// about 34°.
LawSetupBench inputBench(const InputSetup &s)
{
    ProbeDescription probe = s.wedge ? sectorWedgeArray(0.6, 16) : sectorLinearArray(16);
    // The commas join the three assignments into the one statement that the if governs; split up
    // without braces, they would flatten the wedge of every setup. They come before the bench is
    // built from the probe.
    if (s.pipe)
        probe.wedgeAngle = 0.0, probe.height1 = probe.height2 = 10.0;
    LawSetupBench bench(probe);
    BeamSetParams &p = bench.params;
    p.scanType = s.scanType;
    p.focusingMode = s.focusing;
    p.cylindricalPart = s.pipe;
    p.pairMode = s.pair;
    // A pair also searches its angle. Its two focus values differ, 20 and 30, because equal depths
    // would leave the start angle as it is.
    p.autoPairAngle = s.pair;
    p.startAngle = 0.2;
    p.stopAngle = 0.6;
    p.angleStep = 0.1;
    p.focalDistance = 20.0;
    p.secondFocusValue = 30.0;
    // Windows of 8 elements moved on by 4 start at elements 0, 4 and 8, so the third ends exactly
    // on the last of the 16 elements.
    p.aperture = 8;
    p.elementStep = 4;
    p.outerRadius = 100.0;
    p.partThickness = 20.0;
    p.arcSampleCount = 8;
    p.arcSampleSpacing = 1.0;
    p.radialSampleCount = 4;
    p.arcStart = 4.0;
    p.extraPath = 1.0;
    bench.sizeTable(3);
    return bench;
}

TEST(LawGeneratorInputs, everyGeneratorEndsWithACodeWhateverItsValues)
{
    const InputSetup setups[] = {
        {"wedge sweep", BeamSetParams::SweepScan, BeamSetParams::SoundPathFocusing, true, false, false},
        {"wedge projection", BeamSetParams::SweepScan, BeamSetParams::ProjectionFocusing, true, false, false},
        {"contact true depth", BeamSetParams::SweepScan, BeamSetParams::TrueDepthFocusing, false, false, false},
        {"contact projection", BeamSetParams::LinearScan, BeamSetParams::ProjectionFocusing, false, false, false},
        {"linear true depth", BeamSetParams::LinearScan, BeamSetParams::TrueDepthFocusing, true, false, false},
        {"element beams", BeamSetParams::SweepScan, BeamSetParams::FocusingModeZero, true, false, false},
        {"refracted beam", BeamSetParams::PlainScan, BeamSetParams::FocusingModeZero, true, false, false},
        {"projected beam", BeamSetParams::TofdScan, BeamSetParams::FocusingModeZero, true, false, false},
        {"pair", BeamSetParams::LinearScan, BeamSetParams::TrueDepthFocusing, true, false, true},
        {"pipe sweep", BeamSetParams::SecondLinearScan, BeamSetParams::TrueDepthFocusing, true, true, false},
        {"pipe samples", BeamSetParams::ElementRangeScan, BeamSetParams::FocusingModeZero, true, true, false},
    };
    // The return type is spelled out because a plain lambda would return a copy, and the edits
    // have to reach the bench's own description. The placement beside the description is not
    // rebuilt by these edits.
    const auto probe = [](LawSetupBench &b) -> ProbeDescription & {
        return b.sides[LawSetup::ReceiveSide].description;
    };
    // The first entry changes nothing, so each setup is also judged with its plain values.
    const InputEdit edits[] = {
        {"as it is", [](LawSetupBench &) {}},
        {"focus not a number", [](LawSetupBench &b) { b.params.focalDistance = kInputNaN; }},
        {"focus infinite", [](LawSetupBench &b) { b.params.focalDistance = kInputInfinity; }},
        {"focus 0", [](LawSetupBench &b) { b.params.focalDistance = 0.0; }},
        {"focus negative", [](LawSetupBench &b) { b.params.focalDistance = -1e300; }},
        {"start not a number", [](LawSetupBench &b) { b.params.startAngle = kInputNaN; }},
        {"start 90°", [](LawSetupBench &b) { b.params.startAngle = M_PI / 2; }},
        {"step not a number", [](LawSetupBench &b) { b.params.angleStep = kInputNaN; }},
        {"part velocity 0", [](LawSetupBench &b) { b.params.partVelocity = 0.0; }},
        {"part velocity not a number", [](LawSetupBench &b) { b.params.partVelocity = kInputNaN; }},
        {"part velocity negative", [](LawSetupBench &b) { b.params.partVelocity = -3.0; }},
        {"wedge velocity 0", [probe](LawSetupBench &b) { probe(b).wedgeVelocity = 0.0; }},
        {"wedge faster than the part", [probe](LawSetupBench &b) { probe(b).wedgeVelocity = 6.0; }},
        {"wedge angle not a number", [probe](LawSetupBench &b) { probe(b).wedgeAngle = kInputNaN; }},
        {"contact kind 9", [probe](LawSetupBench &b) { probe(b).contactSurface = 9; }},
        {"cylinder of radius 0",
         [probe](LawSetupBench &b) {
             // The contact is made a cylinder together with the radius, so that the 0 belongs to a
             // curved surface.
             probe(b).contactSurface = ProbeDescription::ConvexAlongY;
             probe(b).curvatureRadius = 0.0;
         }},
        {"pipe radius not a number", [](LawSetupBench &b) { b.params.outerRadius = kInputNaN; }},
        {"pipe radius infinite", [](LawSetupBench &b) { b.params.outerRadius = kInputInfinity; }},
        {"wall thicker than the pipe", [](LawSetupBench &b) { b.params.partThickness = 500.0; }},
        {"wall not a number", [](LawSetupBench &b) { b.params.partThickness = kInputNaN; }},
        {"samples negative", [](LawSetupBench &b) { b.params.arcSampleCount = b.params.radialSampleCount = -5; }},
        {"samples beyond reason", [](LawSetupBench &b) { b.params.arcSampleCount = 1 << 30; }},
        {"sample spacing not a number", [](LawSetupBench &b) { b.params.arcSampleSpacing = kInputNaN; }},
        {"extra path infinite", [](LawSetupBench &b) { b.params.extraPath = kInputInfinity; }},
        {"index offset not a number", [](LawSetupBench &b) { b.params.indexOffset = kInputNaN; }},
        {"second focus not a number", [](LawSetupBench &b) { b.params.secondFocusValue = kInputNaN; }},
        {"element range past the probe", [](LawSetupBench &b) { b.params.lastElement1 = 4000; }},
    };
    for (const InputSetup &setup : setups) {
        for (const InputEdit &edit : edits) {
            // Built anew for each pair of setup and edit, so no damaged value carries over into
            // the next run.
            LawSetupBench bench = inputBench(setup);
            edit.apply(bench);
            QElapsedTimer clock;
            clock.start();
            const std::string what = std::string(setup.name) + ", " + edit.name;
            // The driver is constructed inside the try as well, so a throw from its constructor
            // counts as an ending like one from run().
            try {
                LawGeneratorDriver driver(bench.setup());
                const FocalLawStatus status = driver.run();
                if (status.code == FocalLawStatus::Success) {
                    // Success alone is not enough: the finished table is searched for values that
                    // are not finite.
                    EXPECT_EQ(nonFiniteLawStatus(bench.laws).code, FocalLawStatus::Success) << what;
                } else {
                    // The one failure that may come back as a return value; the others have to be
                    // thrown.
                    EXPECT_EQ(status.code, FocalLawStatus::ComputationThrew) << what;
                }
            } catch (qint32 code) {
                // Handlers do not convert between number types, so a thrown integer of another
                // type would escape this try and fail the test.
                EXPECT_GT(code, 0) << what;
            } catch (const FocalLawStatus &status) {
                EXPECT_NE(status.code, FocalLawStatus::Success) << what;
            } catch (const std::exception &error) {
                // Also takes standard exceptions such as a failed allocation, provided that they
                // carry a text.
                EXPECT_NE(std::string(error.what()), std::string()) << what;
            }
            // Milliseconds, read after the handlers so that runs which throw are timed too.
            EXPECT_LT(clock.elapsed(), 1000) << what;
        }
    }
}

} // namespace
