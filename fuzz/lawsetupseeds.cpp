/*
 * Builds a list of named law set-ups, each a complete input with its probe, angles, focus and
 * element range. seedSweep fills the common base, seedLinear turns such a sweep into a linear
 * scan, and lawSetupSeeds adjusts single fields of the results before storing them. Later
 * assignments win, so an adjustment has to follow the helper call that sets the same field.
 */
#include "lawsetupseeds.h"

#include "tests/common/sectorwedgeprobe.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSeedSweepElements = 32;

// Takes angles in degrees and stores them in radians. The probe needs at least one element,
// because the last index is the first plus the fired count minus one.
LawSetupInput seedSweep(const ProbeDescription &probe, double startDeg, double stopDeg, double stepDeg)
{
    LawSetupInput input;
    input.receive = probe;
    BeamSetParams &p = input.params;
    p.scanType = BeamSetParams::SweepScan;
    p.focusingMode = BeamSetParams::SoundPathFocusing;
    p.startAngle = qDegreesToRadians(startDeg);
    p.stopAngle = qDegreesToRadians(stopDeg);
    p.angleStep = qDegreesToRadians(stepDeg);
    p.focalDistance = 30.0;
    p.partVelocity = p.modeVelocity = 3.24;
    // A sweep fires at most 32 elements: the middle ones of a larger probe.
    const int fired = std::min(probe.elementCount, kSeedSweepElements);
    // With 64 elements, 32 fire and the first index is (64 - 32) / 2 = 16, the last 47. With 16
    // elements the range is 0 to 15.
    p.firstElement0 = p.firstElement1 = quint32((probe.elementCount - fired) / 2);
    p.lastElement0 = p.lastElement1 = p.firstElement0 + quint32(fired - 1);
    p.transmitMask.set();
    p.receiveMask.set();
    return input;
}

LawSetupInput seedLinear(const ProbeDescription &probe, double angleDeg, quint32 aperture)
{
    // Equal start and stop angles with a zero step leave one fixed angle. The sweep's range of at
    // most 32 elements is replaced below by the whole probe.
    LawSetupInput input = seedSweep(probe, angleDeg, angleDeg, 0.0);
    input.params.scanType = BeamSetParams::LinearScan;
    input.params.focusingMode = BeamSetParams::TrueDepthFocusing;
    input.params.focalDistance = 20.0;
    input.params.aperture = aperture;
    input.params.elementStep = 1;
    input.params.firstElement0 = input.params.firstElement1 = 0;
    input.params.lastElement0 = input.params.lastElement1 = quint32(probe.elementCount - 1);
    return input;
}

} // namespace

std::vector<LawSetupSeed> lawSetupSeeds()
{
    std::vector<LawSetupSeed> seeds;
    seeds.push_back({QStringLiteral("sector_flat_wedge"), seedSweep(sectorWedgeProbe(), -45.0, 45.0, 0.5)});

    LawSetupInput linear = seedLinear(sectorWedgeProbe(), 45.0, 16);
    // Bits count from 0, so this clears the 21st element for reception only; the transmit mask
    // keeps it.
    linear.params.receiveMask.reset(20);
    seeds.push_back({QStringLiteral("linear_cleared_element"), linear});

    seeds.push_back({QStringLiteral("contact_sector"), seedSweep(sectorLinearArray(32), -30.0, 30.0, 1.0)});

    // Straight contact paths hold in a part this slow, but their times of
    // flight are beyond every delay the instrument holds.
    LawSetupInput slowPart = seedSweep(sectorLinearArray(32), -30.0, 30.0, 1.0);
    slowPart.params.partVelocity = slowPart.params.modeVelocity = 1.0e-9;
    seeds.push_back({QStringLiteral("contact_sector_delays_beyond_range"), slowPart});

    seeds.push_back({QStringLiteral("cylinder_along_y"),
                     seedSweep(sectorWedgeProbe(ProbeDescription::ConvexAlongY), -20.0, 20.0, 1.0)});

    ProbeDescription onPipe = sectorWedgeArray(0.0, 32);
    // Set before the call below, which puts the probe into the input.
    onPipe.height1 = onPipe.height2 = 10.0;
    LawSetupInput pipe = seedSweep(onPipe, 30.0, 60.0, 1.0);
    pipe.params.focusingMode = BeamSetParams::TrueDepthFocusing;
    pipe.params.focalDistance = 15.0;
    pipe.params.cylindricalPart = true;
    pipe.params.outerRadius = 100.0;
    pipe.params.partThickness = 20.0;
    seeds.push_back({QStringLiteral("pipe_sweep"), pipe});

    LawSetupInput pair = seedLinear(sectorWedgeArray(qDegreesToRadians(36.0), 16), 45.0, 16);
    pair.oneSide = false;
    // Copied before the offset changes, so only the transmitter moves to -60.
    pair.transmit = pair.receive;
    pair.transmit.offset.x() = -60.0;
    pair.params.pairMode = true;
    pair.params.secondFocusValue = 20.0;
    seeds.push_back({QStringLiteral("tandem_pair"), pair});
    return seeds;
}
