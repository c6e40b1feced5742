// The focal-law calculator: how many laws a scan gets, the set-ups it
// refuses and why, the active elements of every law and the reference
// points of the law sides.

#include "compute/laws/focallawcalculator.h"
#include "compute/laws/focallawcomputation.h"
#include "compute/laws/probeplacement.h"

#include "common/peakresidentgrowth.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Runs the calculator on small variations of a few working set-ups and compares the law table and
// status with values worked out by hand. The builders make a probe and a beam set, a test changes
// the fields it is about, and calculatorCompute places the probes and computes the laws; the
// orientation test places its probe itself. Laws are read back through the lists of active
// elements and the reference points. Set-ups are refused either before the table is touched or,
// for a few, once it has been sized, and the tests keep the two apart.
constexpr double kCalculatorDegree = 3.14159265358979323846 / 180.0;
// The distance between neighbouring centres. The probe builder and calculatorCentreX both use it,
// but the 0.5 mm width and its half, 0.25, are written out in each and must be changed together.
constexpr double kCalculatorPitch = 0.6;

// A linear array of 0.5 mm elements with 0.1 mm gaps, on the part.
ProbeDescription calculatorProbe(int elements)
{
    ProbeDescription d;
    d.elementCount = elements;
    d.columns = elements;
    d.rows = 1;
    d.gapX = kCalculatorPitch - 0.5;
    d.elementWidth = 0.5;
    d.elementLength = 10.0;
    d.frequency = 5.0;
    return d;
}

// The same on a wedge with a level face 10 mm above the part: 40 mm along
// the array, 12 mm across it.
ProbeDescription calculatorWedgeProbe(int elements, int contact = 0, double radius = 0.0)
{
    ProbeDescription d = calculatorProbe(elements);
    d.hasWedge = true;
    d.contactSurface = contact;
    d.curvatureRadius = radius;
    d.height1 = d.height2 = 10.0;
    d.extentA = 12.0;
    // Long enough along the array for the 32 elements of the cylinder sweeps, which span 32 * 0.6
    // - 0.1 = 19.1 mm.
    d.extentB = 40.0;
    d.wedgeVelocity = 2.33;
    return d;
}

// A sector sweep of -10° to 10° in 1° steps over the probe's elements.
BeamSetParams calculatorSweep(quint32 elements)
{
    BeamSetParams p;
    p.scanType = BeamSetParams::SweepScan;
    p.focusingMode = BeamSetParams::SoundPathFocusing;
    p.startAngle = -10.0 * kCalculatorDegree;
    p.stopAngle = 10.0 * kCalculatorDegree;
    // With the range above this gives 20 steps and the first law, 21 laws.
    p.angleStep = kCalculatorDegree;
    p.focalDistance = 30.0;
    p.partVelocity = 3.24;
    p.firstElement0 = p.firstElement1 = 0;
    // The last element belongs to the range, and the count is unsigned, so it must be at least 1:
    // a count of 0 would wrap to the largest quint32.
    p.lastElement0 = p.lastElement1 = elements - 1;
    // All bits are set, so the range alone selects the elements until a test clears a bit.
    p.transmitMask.set();
    p.receiveMask.set();
    return p;
}

// A stepped aperture over elements first to last.
BeamSetParams calculatorLinear(quint32 first, quint32 last, quint32 aperture, quint32 step)
{
    // Takes the angles, velocity and masks from the sweep; its element ranges are replaced below.
    BeamSetParams p = calculatorSweep(last + 1);
    p.scanType = BeamSetParams::LinearScan;
    p.focusingMode = BeamSetParams::TrueDepthFocusing;
    p.firstElement0 = p.firstElement1 = first;
    p.lastElement0 = p.lastElement1 = last;
    p.aperture = aperture;
    // A step of 0 stands for half-element steps, which double the number of laws.
    p.elementStep = step;
    return p;
}

// One law a pair of elements of two ranges of n.
BeamSetParams calculatorPairs(quint32 first0, quint32 first1, quint32 n)
{
    BeamSetParams p = calculatorSweep(n);
    p.scanType = BeamSetParams::ElementPairScan;
    // Gives n * n laws. A test that also sets perElementLaws gets n laws instead, each firing one
    // element and receiving on the whole second range.
    p.elementPairLaws = true;
    p.firstElement0 = first0;
    p.lastElement0 = first0 + n - 1;
    p.firstElement1 = first1;
    p.lastElement1 = first1 + n - 1;
    return p;
}

// One side when no transmitting probe is given.
FocalLawStatus calculatorCompute(const BeamSetParams &params, const ProbeDescription &receive, FocalLaws &laws,
                                 const ProbeDescription *transmit = nullptr, bool allowKind1 = false)
{
    // Filled with -1 so that a status that was not stored differs from every code the tests
    // expect.
    FocalLawStatus stored{-1, -1, -1};
    // One probe is expressed by passing the same object for both sides. A test that wants two
    // equal probes passes a copy, such as otherP129.
    const FocalLawStatus status =
        placeProbesAndComputeLaws(stored, params, transmit ? *transmit : receive, receive, laws, allowKind1);
    EXPECT_EQ(stored.code, status.code) << "the status is also stored";
    return status;
}

// The elements of a law side that take part.
std::vector<int> calculatorActive(const LawSide &side)
{
    // Indices come out in ascending order, so the list compares directly with calculatorWindow.
    std::vector<int> active;
    for (int i = 0; i < side.elements.size(); ++i) {
        if (side.elements.at(i).active)
            active.push_back(i);
    }
    return active;
}

std::vector<int> calculatorWindow(int first, int count)
{
    std::vector<int> window;
    for (int i = first; i < first + count; ++i)
        window.push_back(i);
    return window;
}

TEST(FocalLawCalculator, eachScanGetsTheLawsOfItsKind)
{
    const ProbeDescription probe = calculatorProbe(64);
    BeamSetParams up = calculatorSweep(16);
    up.startAngle = 30.0 * kCalculatorDegree;
    up.stopAngle = 60.0 * kCalculatorDegree;
    BeamSetParams down = up;
    // The step stays positive while the stop angle falls below the start, so the count must come
    // from the size of the range and not its sign.
    std::swap(down.startAngle, down.stopAngle);
    BeamSetParams half = up;
    half.startAngle = 0.0;
    half.stopAngle = 1.25;
    // 1.25 / 0.5 is exactly 2.5 in binary, a true tie: rounded up to 3 it gives 4 laws with the
    // first, while rounding to even would give 3.
    half.angleStep = 0.5;
    BeamSetParams sampled = calculatorSweep(16);
    sampled.focusingMode = BeamSetParams::SampledArcFocusing;
    sampled.arcSampleCount = 3;
    sampled.radialSampleCount = 4;
    BeamSetParams perElement = calculatorPairs(0, 0, 12);
    perElement.perElementLaws = true;
    BeamSetParams single = calculatorPairs(0, 0, 12);
    single.scanType = BeamSetParams::PlainScan;
    single.elementPairLaws = false;
    single.focusingMode = BeamSetParams::FocusingModeZero;
    // The expected counts follow from the ranges. An aperture of 16 on 64 elements has 64 - 16 + 1
    // = 49 positions, 48 / 2 + 1 = 25 in steps of two, and 2 * 49 = 98 in half steps; 3 arc and 4
    // radial samples give 2 * (3 + 4) = 14.
    const struct
    {
        const char *what;
        BeamSetParams params;
        int laws;
        // The sweep generators take no sampled focusing: the table is
        // sized, and no generator fills it.
        qint32 code = FocalLawStatus::Success;
    } cases[] = {
        {"30° to 60° in steps of 1°", up, 31},
        {"60° to 30° with a positive step", down, 31},
        {"2.5 steps and the first law: halves round up", half, 4},
        {"sampled arc: twice the arc and radial samples", sampled, 14, FocalLawStatus::ComputationThrew},
        {"elements 0 to 63, aperture 16, step 1", calculatorLinear(0, 63, 16, 1), 49},
        {"the same in steps of two elements", calculatorLinear(0, 63, 16, 2), 25},
        {"the same in half-element steps", calculatorLinear(0, 63, 16, 0), 98},
        {"an aperture as wide as its range", calculatorLinear(8, 23, 16, 1), 1},
        {"one law a pair of 8 x 8 elements", calculatorPairs(0, 8, 8), 64},
        {"one law an element of 12", perElement, 12},
        {"one law", single, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FocalLaws laws;
        EXPECT_EQ(calculatorCompute(c.params, probe, laws).code, c.code);
        // Checked for the failing row too, since its table is sized before the computation throws.
        EXPECT_EQ(laws.size(), c.laws);
    }
}

// Each row a set-up that the calculator refuses, or the limit that it lets
// pass; a refusal leaves the law table as it was, at once and without
// taking memory.
TEST(FocalLawCalculator, aSetUpThatCannotWorkIsRefusedWithItsCode)
{
    BeamSetParams projection = calculatorSweep(16);
    projection.focusingMode = BeamSetParams::ProjectionFocusing;
    projection.startAngle = -10.0 * kCalculatorDegree;
    projection.stopAngle = 20.0 * kCalculatorDegree;
    // Wholly on the negative side, where the sweep above runs through zero; the two have different
    // codes.
    BeamSetParams negativeProjection = projection;
    negativeProjection.startAngle = -20.0 * kCalculatorDegree;
    negativeProjection.stopAngle = -10.0 * kCalculatorDegree;
    BeamSetParams emptyRange = calculatorLinear(10, 30, 4, 1);
    emptyRange.lastElement0 = 5;
    BeamSetParams emptyReceive = calculatorPairs(0, 0, 8);
    emptyReceive.firstElement1 = 9;
    emptyReceive.lastElement1 = 2;
    BeamSetParams unequal = calculatorPairs(0, 0, 8);
    unequal.lastElement1 = 3;
    BeamSetParams pastReceive = calculatorSweep(16);
    pastReceive.lastElement1 = 40;
    BeamSetParams sweep33 = calculatorSweep(33);
    BeamSetParams receive33 = calculatorSweep(33);
    // The transmit range shrinks to 32 elements, which is allowed, so the refusal must name the
    // receive side, index 1.
    receive33.lastElement0 = 31;
    BeamSetParams widePairs = calculatorPairs(0, 0, 129);
    BeamSetParams projectionSweep = calculatorSweep(16);
    projectionSweep.startAngle = 0.0;
    projectionSweep.stopAngle = 60.0 * kCalculatorDegree;
    BeamSetParams steps[4] = {calculatorSweep(16), calculatorSweep(16), calculatorSweep(16), calculatorSweep(16)};
    steps[0].angleStep = 0.0;
    // Every ordered comparison with NaN is false, so a plain test for a step of 0 or less would
    // not catch it.
    steps[1].angleStep = std::numeric_limits<double>::quiet_NaN();
    // 20 degrees are 0.349 radians, so this step asks for some 3.5e14 laws; the status reports the
    // largest qint32 in place of a count that does not fit.
    steps[2].angleStep = 1e-15;
    steps[3].startAngle = steps[3].stopAngle = steps[3].angleStep = 0.0;
    BeamSetParams manySamples = calculatorSweep(16);
    manySamples.focusingMode = BeamSetParams::SampledArcFocusing;
    manySamples.arcSampleCount = 1 << 30;
    // Twice the sum of both counts is 2^32, which 32-bit arithmetic would wrap to 0; the expected
    // index is therefore the largest qint32.
    manySamples.radialSampleCount = 1 << 30;
    BeamSetParams negativeSamples = manySamples;
    negativeSamples.arcSampleCount = -5;
    // Twice -5 + 2 is -6, and this negative count is what the status carries.
    negativeSamples.radialSampleCount = 2;
    BeamSetParams tooManyPairs = calculatorPairs(0, 0, 1024);
    BeamSetParams nothingFires = calculatorSweep(16);
    nothingFires.transmitMask.reset();
    BeamSetParams pipe = calculatorSweep(16);
    pipe.cylindricalPart = true;

    ProbeDescription rows = calculatorProbe(16);
    rows.columns = 8;
    // 8 columns by 2 rows still make 16 elements, so the layout itself is consistent and the
    // second row is what gets refused.
    rows.rows = 2;
    ProbeDescription kind1 = calculatorProbe(64);
    kind1.kind = 1;
    // More elements than the 1024 allowed on a side, so a range of 1025 lies on the probe and is
    // refused for its size and not for running past the end.
    ProbeDescription large = calculatorProbe(1100);
    large.largeArray = true;
    ProbeDescription unplaceable = calculatorProbe(16);
    // 15 columns in one row cannot hold the 16 elements.
    unplaceable.columns = 15;
    ProbeDescription alongX = calculatorWedgeProbe(16, 1, 20.0);
    alongX.extentC = 10.0;
    ProbeDescription otherRadius = alongX;
    // The same kind of contact as alongX with a radius of 60 instead of 20, so the radii alone
    // make the two sides differ.
    otherRadius.curvatureRadius = 60.0;
    ProbeDescription angled = calculatorWedgeProbe(16);
    angled.wedgeAngle = 36.0 * kCalculatorDegree;
    angled.height1 = 10.2;
    ProbeDescription narrow = calculatorWedgeProbe(16);
    // The elements are 10 mm long and so stick out beyond a wedge only 4 mm wide.
    narrow.extentA = 4.0;
    ProbeDescription concave = calculatorWedgeProbe(16, 4, 100.0);
    // The concave limit: the axis lies 100 mm from the element centroid's
    // level less the half height, scaled by a part slower than the wedge.
    BeamSetParams slowPart = projectionSweep;
    // At the sweep's usual 3.24 the sine below would be about 1.29, beyond any angle, and there
    // would be no limit to report.
    slowPart.partVelocity = 2.0;
    // Traced: the root is 97.98, less 5 is 92.98, over 100 and times 2.0 / 2.33 is 0.798, whose
    // arcsine is 52.9 degrees; the cast drops the fraction. The sweep runs to 60 degrees and so
    // passes the limit.
    const int concaveLimit =
        int(std::asin((std::sqrt(100.0 * 100.0 - 20.0 * 20.0) - 5.0) / 100.0 * 2.0 / 2.33) / kCalculatorDegree);
    ASSERT_EQ(concaveLimit, 52);

    const ProbeDescription p16 = calculatorProbe(16);
    const ProbeDescription p33 = calculatorProbe(33);
    const ProbeDescription p64 = calculatorProbe(64);
    const ProbeDescription p129 = calculatorProbe(129);
    const ProbeDescription otherP129 = p129;
    const ProbeDescription p4096 = calculatorProbe(4096);
    const ProbeDescription otherP4096 = p4096;
    ProbeDescription large1024 = calculatorProbe(1024);
    large1024.largeArray = true;
    const ProbeDescription flat16 = calculatorWedgeProbe(16);
    // The wedge is 40 mm along the array and this cylinder 30 mm across; the next probe has 12 mm
    // against 10.
    const ProbeDescription alongY = calculatorWedgeProbe(16, 2, 15.0);
    const ProbeDescription thin = calculatorWedgeProbe(16, 1, 5.0);
    const ProbeDescription otherAlongX = alongX;

    // The largest flat scan and the element paths a curved contact takes:
    // a law for each of 1 024 elements receiving on all of them, and
    // sweeps of 32 elements on a wedge along a cylinder.
    BeamSetParams everyElement = calculatorPairs(0, 0, 1024);
    everyElement.perElementLaws = true;
    everyElement.elementPairLaws = false;
    const ProbeDescription onCylinder = calculatorWedgeProbe(32, ProbeDescription::ConvexAlongY, 100.0);
    const auto curvedSweep = [](int laws) {
        BeamSetParams p = calculatorSweep(32);
        // Works the step back from the wanted number of laws: the first law stands at the start
        // angle, so n laws leave n - 1 steps.
        p.angleStep = (p.stopAngle - p.startAngle) / (laws - 1);
        return p;
    };
    BeamSetParams largeLinear = calculatorLinear(0, 999, 1000, 1);
    // One element more than the limit of 1024 on a side, while the 1000 of the scan above stay
    // within it.
    BeamSetParams largerLinear = calculatorLinear(0, 1024, 1000, 1);

    // Two probes of 4096 elements: 16384 laws of 8192 elements, and their
    // beam records again, some 23 GB.
    const quint64 hugeTable = 16384ull * (448 + 456 + 2 * 88 * 8192);
    // 128 x 128 pairs on one large array lay out all 1024 elements a side:
    // some 6 GB, which many machines would give.
    const quint64 largeArrayPairs = 16384ull * (448 + 456 + 2 * 88 * 2048);

    // Each expected status is code, index and value; for the range errors index 0 is the transmit
    // side, 1 the receive side, and value the probe's element count. The work rows straddle a
    // limit: on the cylinder 1024 laws come to 1024 * 64 * 16 = 1 048 576 and pass, 1026 come to 1
    // 050 624 and are refused. The two table-size rows report whole mebibytes, 22542 and 5646.
    const struct
    {
        const char *what;
        BeamSetParams params;
        const ProbeDescription &receive;
        // Null means that the receiving probe transmits as well.
        const ProbeDescription *transmit;
        FocalLawStatus expected;
        bool allowKind1 = false;
        // Found once the table is sized.
        bool whileRunning = false;
    } cases[] = {
        {"a projection sweep through zero", projection, p16, nullptr, {8, 0, 0}},
        {"a projection sweep of negative angles", negativeProjection, p16, nullptr, {21, 0, 0}},
        {"an empty transmit range", emptyRange, p64, nullptr, {19, 0, 0}},
        {"an empty receive range", emptyReceive, p16, nullptr, {19, 1, 0}},
        {"ranges of 8 and 4 elements", unequal, p16, nullptr, {17, 0, 0}},
        {"an aperture of 16 on 8 elements", calculatorLinear(0, 7, 16, 1), p64, nullptr, {18, 0, 0}},
        {"a transmit range past its probe", calculatorLinear(0, 70, 16, 1), p64, nullptr, {19, 0, 64}},
        {"a receive range past its probe", pastReceive, p16, nullptr, {19, 1, 16}},
        {"a range past a probe as large as the masks",
         calculatorLinear(4000, 4100, 16, 1),
         p4096,
         nullptr,
         {19, 0, 4096}},
        {"contact surfaces that differ", calculatorSweep(16), alongX, &flat16, {5, 0, 0}},
        {"cylinders of other radii", calculatorSweep(16), alongX, &otherRadius, {5, 0, 0}},
        {"two wedges wider than the cylinder", calculatorSweep(16), alongX, &otherAlongX, {4, 0, 0}},
        {"33 elements on one side of a sweep", sweep33, p33, nullptr, {9, 0, 32}},
        {"33 receive elements of a sweep", receive33, p33, nullptr, {9, 1, 32}},
        {"129 elements of a pair scan on two probes", widePairs, p129, &otherP129, {9, 0, 128}},
        {"1000 elements of a large-array probe", largeLinear, large, nullptr, {0, 0, 0}},
        {"1025 elements of a large-array probe", largerLinear, large, nullptr, {9, 0, 1024}},
        {"a law for each of 1024 elements of a large-array probe", everyElement, large1024, nullptr, {0, 0, 0}},
        {"a sweep of 1024 laws on a cylinder", curvedSweep(1024), onCylinder, nullptr, {0, 0, 0}},
        {"a sweep of 1026 laws on a cylinder",
         curvedSweep(1026),
         onCylinder,
         nullptr,
         {25, 1026 * 64 * 16, FocalLawStatus::LawWorkTooLarge}},
        {"a sweep at the law limit on a cylinder",
         curvedSweep(16384),
         onCylinder,
         nullptr,
         {25, 16384 * 64 * 16, FocalLawStatus::LawWorkTooLarge}},
        {"an aperture of 513 stepped by half elements over 1024",
         calculatorLinear(0, 1023, 513, 0),
         large1024,
         nullptr,
         {25, 2 * 512 * 2 * 513, FocalLawStatus::LawWorkTooLarge}},
        {"a linear array with two rows", calculatorSweep(16), rows, nullptr, {6, 0, 0}},
        {"a kind-1 probe on a linear scan", calculatorLinear(0, 63, 16, 1), kind1, nullptr, {13, 0, 0}},
        {"a kind-1 probe allowed", calculatorLinear(0, 63, 16, 1), kind1, nullptr, {0, 0, 0}, true},
        {"a wedge wider than a cylinder along x", calculatorSweep(16), thin, nullptr, {3, 0, 0}},
        {"a wedge longer than a cylinder along y", calculatorSweep(16), alongY, nullptr, {2, 0, 0}},
        {"a sweep past the reach of a concave surface", slowPart, concave, nullptr, {15, 0, concaveLimit}},
        {"an angled face on heights 0.2 mm apart", calculatorSweep(16), angled, nullptr, {20, 0, 0}},
        {"an element beside its wedge", calculatorSweep(16), narrow, nullptr, {11, 0, 0}},
        {"a probe that cannot be laid out", calculatorSweep(16), unplaceable, nullptr, {26, 0, 0}},
        {"a pipe without a wedge", pipe, p16, nullptr, {29, 0, 0}, false, true},
        {"no element that fires",
         nothingFires,
         p16,
         nullptr,
         {25, FocalLawStatus::NoEntryPoint, FocalLawStatus::Thrown},
         false,
         true},
        {"an angle step of 0", steps[0], p16, nullptr, {25, 0, FocalLawStatus::LawCountRefused}},
        {"an angle step that is not a number", steps[1], p16, nullptr, {25, 0, FocalLawStatus::LawCountRefused}},
        {"an angle step of 1e-15",
         steps[2],
         p16,
         nullptr,
         {25, std::numeric_limits<qint32>::max(), FocalLawStatus::LawCountRefused}},
        {"no sweep and no step", steps[3], p16, nullptr, {25, 0, FocalLawStatus::LawCountRefused}},
        {"2^30 arc and radial samples",
         manySamples,
         p16,
         nullptr,
         {25, std::numeric_limits<qint32>::max(), FocalLawStatus::LawCountRefused}},
        {"a negative sample count", negativeSamples, p16, nullptr, {25, -6, FocalLawStatus::LawCountRefused}},
        {"1024 x 1024 pairs of a large-array probe",
         tooManyPairs,
         large1024,
         nullptr,
         {25, 1 << 20, FocalLawStatus::LawCountRefused}},
        {"128 x 128 pairs of two probes of 4096 elements",
         calculatorPairs(0, 0, 128),
         p4096,
         &otherP4096,
         {25, qint32(hugeTable >> 20), FocalLawStatus::LawTableTooLarge}},
        {"128 x 128 pairs of a large-array probe of 1024 elements",
         calculatorPairs(0, 0, 128),
         large1024,
         nullptr,
         {25, qint32(largeArrayPairs >> 20), FocalLawStatus::LawTableTooLarge}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Three laws of an earlier computation.
        FocalLaws laws(3);
        // Marks the middle law, so a refusal that rebuilt the table at the same size of 3 would
        // still be noticed.
        laws[1].receive.elements.resize(5);
        // Constructed before the computation so that memory taken and given back within the call
        // counts too.
        const PeakResidentGrowth growth;
        QElapsedTimer clock;
        clock.start();
        const FocalLawStatus status = calculatorCompute(c.params, c.receive, laws, c.transmit, c.allowKind1);
        EXPECT_EQ(status.code, c.expected.code);
        EXPECT_EQ(status.index, c.expected.index);
        EXPECT_EQ(status.value, c.expected.value);
        // A set-up that passes goes on to fill its table, so the limits on time and memory below
        // are for refusals.
        if (status.code == FocalLawStatus::Success)
            continue;
        EXPECT_LT(clock.elapsed(), 100);
        EXPECT_LT(growth.kilobytes(), 50L * 1024);
        // Rows marked whileRunning fail after the table has been sized, so its earlier contents
        // are no longer there to compare.
        if (!c.whileRunning) {
            EXPECT_EQ(laws.size(), 3) << "nothing is resized";
            EXPECT_EQ(laws.at(1).receive.elements.size(), 5);
        }
    }
}

// Orientation 0 takes positive angles and orientation 1 negative ones. A placement made with its
// flag turns this round for orientation 1, so the sweep sign has to be checked against the
// placement and not the probe's field alone.
TEST(FocalLawCalculator, aProjectionSweepMustSuitTheProbesOrientation)
{
    BeamSetParams negative = calculatorSweep(16);
    negative.focusingMode = BeamSetParams::ProjectionFocusing;
    negative.startAngle = -20.0 * kCalculatorDegree;
    negative.stopAngle = -10.0 * kCalculatorDegree;
    BeamSetParams positive = negative;
    positive.startAngle = 10.0 * kCalculatorDegree;
    positive.stopAngle = 20.0 * kCalculatorDegree;
    const struct
    {
        const char *what;
        BeamSetParams params;
        qint32 orientation;
        bool flag;
        qint32 code;
    } cases[] = {
        {"negative angles, orientation 0", negative, 0, false, FocalLawStatus::SweepSignAgainstOrientation},
        {"positive angles, orientation 1", positive, 1, false, FocalLawStatus::SweepSignAgainstOrientation},
        {"positive angles, orientation 0", positive, 0, false, FocalLawStatus::Success},
        {"negative angles, orientation 1", negative, 1, false, FocalLawStatus::Success},
        {"negative angles on a placement made with its flag", negative, 1, true,
         FocalLawStatus::SweepSignAgainstOrientation},
        {"positive angles on a placement made with its flag", positive, 1, true, FocalLawStatus::Success},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDescription probe = calculatorProbe(16);
        probe.orientation = c.orientation;
        ProbePlacement placement;
        // Placed directly, because the flag in the last argument is not among the parameters of
        // calculatorCompute.
        placeProbeDefault(placement, probe, nullptr, c.flag);
        FocalLaws laws;
        qint32 code = FocalLawStatus::Success;
        try {
            // A refusal may come back as a return value or be thrown as a FocalLawStatus; both end
            // up in one code to compare.
            code = computeFocalLaws(c.params, placement, placement, laws, false).code;
        } catch (const FocalLawStatus &status) {
            code = status.code;
        }
        EXPECT_EQ(code, c.code);
    }
}

TEST(FocalLawCalculator, eachLawTakesItsWindowOfElements)
{
    const ProbeDescription probe = calculatorProbe(64);
    // In half-element steps law 0 holds elements 0 to 15, law 1 holds 1 to 15 and law 2 holds 1 to
    // 16, so the centres 7.5, 8 and 8.5 move by half an element. The last, law 97, starts at 49
    // with 15 elements and ends exactly at 63.
    const struct
    {
        const char *what;
        BeamSetParams params;
        // Where law k's window starts and how many elements it holds.
        std::function<int(int)> start;
        std::function<int(int)> count;
    } cases[] = {
        {"a step of one element", calculatorLinear(0, 63, 16, 1), [](int k) { return k; }, [](int) { return 16; }},
        {"a step of three from element 5", calculatorLinear(5, 40, 8, 3), [](int k) { return 5 + 3 * k; },
         [](int) { return 8; }},
        {"half-element steps: 16 elements, then 15 one further", calculatorLinear(0, 63, 16, 0),
         [](int k) { return (k + 1) / 2; }, [](int k) { return k % 2 == 0 ? 16 : 15; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FocalLaws laws;
        ASSERT_EQ(calculatorCompute(c.params, probe, laws).code, FocalLawStatus::Success);
        for (int k = 0; k < laws.size(); ++k) {
            SCOPED_TRACE(k);
            const std::vector<int> window = calculatorWindow(c.start(k), c.count(k));
            EXPECT_EQ(calculatorActive(laws.at(k).transmit), window);
            EXPECT_EQ(calculatorActive(laws.at(k).receive), window);
        }
    }
}

// A window that covers a cleared element fires one element fewer; it is neither moved nor widened
// to make up for it. Element 20 falls in the windows of laws 5 to 20, which then hold 15 elements.
TEST(FocalLawCalculator, aClearedMaskBitLeavesItsElementOutOfEveryWindow)
{
    BeamSetParams params = calculatorLinear(0, 63, 16, 1);
    params.transmitMask.reset(20);
    // A different element from the transmit side's, so a mask applied to the wrong side would
    // show.
    params.receiveMask.reset(21);
    FocalLaws laws;
    ASSERT_EQ(calculatorCompute(params, calculatorProbe(64), laws).code, FocalLawStatus::Success);
    ASSERT_EQ(laws.size(), 49);
    for (int k = 0; k < laws.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<int> transmit = calculatorWindow(k, 16);
        std::vector<int> receive = transmit;
        transmit.erase(std::remove(transmit.begin(), transmit.end(), 20), transmit.end());
        receive.erase(std::remove(receive.begin(), receive.end(), 21), receive.end());
        EXPECT_EQ(calculatorActive(laws.at(k).transmit), transmit);
        EXPECT_EQ(calculatorActive(laws.at(k).receive), receive);
    }
}

// Pair laws run through the receive elements fastest: the transmit element is k / 8 into its range
// and the receive element k % 8 into the other, so law 63 fires 9 and receives on 17.
TEST(FocalLawCalculator, pairLawsAndElementLawsFireTheirElements)
{
    const ProbeDescription probe = calculatorProbe(20);
    FocalLaws pairs;
    ASSERT_EQ(calculatorCompute(calculatorPairs(2, 10, 8), probe, pairs).code, FocalLawStatus::Success);
    ASSERT_EQ(pairs.size(), 64);
    for (int k = 0; k < pairs.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(calculatorActive(pairs.at(k).transmit), std::vector<int>{2 + k / 8});
        EXPECT_EQ(calculatorActive(pairs.at(k).receive), std::vector<int>{10 + k % 8});
    }
    EXPECT_EQ(calculatorActive(pairs.at(9).transmit), std::vector<int>{3}) << "law 9: the first + 1 of each";
    EXPECT_EQ(calculatorActive(pairs.at(9).receive), std::vector<int>{11});

    BeamSetParams perElement = calculatorPairs(0, 0, 6);
    perElement.perElementLaws = true;
    // The transmit mask keeps its bit 4, so law 4 still fires element 4 although no law receives
    // on it.
    perElement.receiveMask.reset(4);
    FocalLaws elements;
    ASSERT_EQ(calculatorCompute(perElement, probe, elements).code, FocalLawStatus::Success);
    ASSERT_EQ(elements.size(), 6);
    for (int k = 0; k < elements.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(calculatorActive(elements.at(k).transmit), std::vector<int>{k});
        // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
        // commas in the braces.
        EXPECT_EQ(calculatorActive(elements.at(k).receive), (std::vector<int>{0, 1, 2, 3, 5}));
    }
}

// Elements n of the test's probes stand at x = 0.25 + 0.6 n.
double calculatorCentreX(const std::vector<int> &elements)
{
    double sum = 0.0;
    for (int n : elements)
        sum += 0.25 + kCalculatorPitch * n;
    // The list must not be empty: 0 / 0 gives NaN, which fails any comparison it is used in.
    return sum / double(elements.size());
}

TEST(FocalLawCalculator, eachSideIsReferredToTheCentreOfItsActiveElements)
{
    BeamSetParams params = calculatorLinear(0, 31, 8, 4);
    params.transmitMask.reset(9);
    FocalLaws laws;
    ASSERT_EQ(calculatorCompute(params, calculatorProbe(32), laws).code, FocalLawStatus::Success);
    // 32 elements less the aperture of 8 leave 24, six steps of 4, and with the first law 7.
    ASSERT_EQ(laws.size(), 7);
    for (int k = 0; k < laws.size(); ++k) {
        SCOPED_TRACE(k);
        // This expectation relies on the law's own active elements; the explicit list for law 2
        // below does not, and so also catches a wrong set of elements.
        EXPECT_NEAR(laws.at(k).transmit.referencePoint.x(), calculatorCentreX(calculatorActive(laws.at(k).transmit)),
                    1e-12);
        EXPECT_NEAR(laws.at(k).receive.referencePoint.x(), calculatorCentreX(calculatorWindow(4 * k, 8)), 1e-12);
        // Half of the 10 mm element length.
        EXPECT_NEAR(laws.at(k).receive.referencePoint.y(), 5.0, 1e-12);
    }
    // The remaining seven elements have a mean index of 83 / 7, which puts the point at x = 7.364;
    // with element 9 counted it would be 7.15.
    EXPECT_NEAR(laws.at(2).transmit.referencePoint.x(), calculatorCentreX({8, 10, 11, 12, 13, 14, 15}), 1e-12)
        << "the element whose bit is clear is left out";

    // The transmitting probe 50 mm further along, placed in the receiving
    // probe's frame.
    ProbeDescription receive = calculatorProbe(32);
    ProbeDescription transmit = calculatorProbe(32);
    transmit.offset = Point3D(50.0, 0.0, 0.0);
    FocalLaws two;
    ASSERT_EQ(calculatorCompute(calculatorSweep(32), receive, two, &transmit).code, FocalLawStatus::Success);
    // The mean index of 32 elements is 15.5, so the centre is at 0.25 + 0.6 * 15.5 = 9.55 and the
    // transmitting side's at 59.55.
    const double centre = calculatorCentreX(calculatorWindow(0, 32));
    EXPECT_NEAR(two.at(0).receive.referencePoint.x(), centre, 1e-12);
    EXPECT_NEAR(two.at(0).transmit.referencePoint.x(), 50.0 + centre, 1e-12);
}

TEST(FocalLawCalculator, theLawTableIsSizedAfreshForTheProbes)
{
    ProbeDescription receive = calculatorProbe(24);
    // Fewer elements than the receiving probe, so element lists sized for the wrong side would
    // show.
    ProbeDescription transmit = calculatorProbe(16);
    BeamSetParams params = calculatorSweep(16);
    params.unfocused = true;
    FocalLaws laws;
    ASSERT_EQ(calculatorCompute(params, receive, laws, &transmit).code, FocalLawStatus::Success);
    ASSERT_EQ(laws.size(), 21);
    for (const FocalLaw &law : laws) {
        EXPECT_EQ(law.transmit.elements.size(), 16);
        EXPECT_EQ(law.receive.elements.size(), 24);
        EXPECT_EQ(law.transmit.unfocused, 1);
        EXPECT_EQ(law.receive.unfocused, 1);
    }

    // The same table computed again over elements 4 to 7 only: the elements
    // of the earlier laws do not fire any more.
    params.unfocused = false;
    params.firstElement0 = params.firstElement1 = 4;
    params.lastElement0 = params.lastElement1 = 7;
    // The table goes in as the first computation left it, without being cleared, so any active
    // element outside 4 to 7 would be a leftover.
    ASSERT_EQ(calculatorCompute(params, receive, laws, &transmit).code, FocalLawStatus::Success);
    for (const FocalLaw &law : laws) {
        EXPECT_EQ(calculatorActive(law.transmit), calculatorWindow(4, 4));
        EXPECT_EQ(calculatorActive(law.receive), calculatorWindow(4, 4));
        EXPECT_EQ(law.receive.unfocused, 0);
    }
}

} // namespace
