// The single-probe wedge pass of the law geometry over the 181 laws of a
// 64-element sector scan on a flat 36-degree wedge (-45 to 45 degrees in
// steps of 0.5, focused 30 mm along the beam): every element's entry and
// path on both sides and each side's central ray, beside the plain loop of
// Snell's quartic over the same 23 168 entries with their travel times;
// and the same scan computed end to end, placement, generator, element
// geometry and element delays, on the 32 middle elements that a sweep may
// fire, beside the same loop over the entries it solves (11 584).
#include "bench/benchsize.h"
#include "bench/sectorwedgebench.h"
#include "bench/support_interleaved.h"

#include "compute/laws/focallawcomputation.h"
#include "compute/laws/focallawcomputer.h"
#include "compute/laws/lawgeometry.h"
#include "compute/laws/probeplacement.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// The table as the sweep generator leaves it: each law's entry from the
// elements' centre by Snell's law, its focus 30 mm along the beam.
FocalLaws passBenchLaws(const PlacedProbe &probe, int count)
{
    FocalLaws laws(count);
    QVector<LawElement> elements(probe.placement.elements().size());
    for (LawElement &element : elements)
        element.active = 1;
    const Point3D reference = activeElementsCentre(probe.placement, elements);
    for (int k = 0; k < count; ++k) {
        const double angle = (-45.0 + 0.5 * k) * kSectorBenchPi / 180.0;
        const double wedge = std::asin(probe.description.wedgeVelocity / kSectorBenchPartVelocity * std::sin(angle));
        const Point3D entry(reference.x() - reference.z() * std::tan(wedge), reference.y(), 0.0);
        for (LawSide *side : {&laws[k].transmit, &laws[k].receive}) {
            side->elements = elements;
            side->referencePoint = reference;
            side->beamAngle = angle;
            side->entryPoint = entry;
            side->focalPoint = entry + 30.0 * Point3D(std::sin(angle), 0.0, std::cos(angle));
        }
    }
    return laws;
}

double passBenchPlainTime(const Point3D &origin, const Point3D &focus, double vw)
{
    const Point3D entry = sectorBenchFlatEntry(origin, focus, vw);
    return (entry - origin).norm() / vw + (focus - entry).norm() / kSectorBenchPartVelocity;
}

void BM_WedgePassBesideQuarticLoop(benchmark::State &state)
{
    PlacedProbe probe;
    probe.description = sectorWedgeProbe();
    placeProbeDefault(probe.placement, probe.description, nullptr, true);
    const QVector<PlacedProbe> sides{probe, probe};
    BeamSetParams params;
    params.partVelocity = params.modeVelocity = kSectorBenchPartVelocity;
    params.lastElement0 = params.lastElement1 = 63;
    const int count = bench_size::pick(181, 3);
    const FocalLaws generated = passBenchLaws(probe, count);
    FocalLaws laws;
    std::vector<double> times(std::size_t(count) * 64 * 2);
    FocalLawStatus status;
    // The table is laid out afresh before every round, outside the timing,
    // as the calculator lays it out before the generator runs.
    const auto settle = [&] {
        laws = generated;
        for (FocalLaw &law : laws) {
            law.transmit.elements.detach();
            law.receive.elements.detach();
        }
    };
    const auto path = [&] {
        LawGeometry geometry(laws, sides, params);
        status = geometry.singleProbeWedgePass();
    };
    const auto baseline = [&] {
        std::size_t at = 0;
        for (const FocalLaw &law : generated) {
            for (const LawSide *side : {&law.transmit, &law.receive}) {
                for (const ElementGeometry &element : probe.placement.elements())
                    times[at++] = passBenchPlainTime(element.centre, side->focalPoint, probe.description.wedgeVelocity);
            }
        }
        benchmark::DoNotOptimize(times.data());
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1, settle);
    if (status.code != FocalLawStatus::Success)
        state.SkipWithError("the wedge pass failed");
    state.counters["solves"] = double(times.size());
}
BENCHMARK(BM_WedgePassBesideQuarticLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SectorScanEndToEndBesideQuarticLoop(benchmark::State &state)
{
    const ProbeDescription probe = sectorWedgeProbe();
    const int count = bench_size::pick(181, 3);
    BeamSetParams params;
    params.scanType = BeamSetParams::SweepScan;
    params.focusingMode = BeamSetParams::SoundPathFocusing;
    params.startAngle = -45.0 * kSectorBenchPi / 180.0;
    params.stopAngle = (-45.0 + 0.5 * (count - 1)) * kSectorBenchPi / 180.0;
    params.angleStep = 0.5 * kSectorBenchPi / 180.0;
    params.focalDistance = 30.0;
    params.partVelocity = params.modeVelocity = kSectorBenchPartVelocity;
    params.firstElement0 = params.firstElement1 = 16;
    params.lastElement0 = params.lastElement1 = 47;
    params.transmitMask.set();
    params.receiveMask.set();
    // The delays as the scan's law records form them: each element's path
    // through the wedge and the part.
    FocalLawDelaySettings delaySettings;
    delaySettings.receiveWedgeOffset = delaySettings.transmitWedgeOffset = true;
    delaySettings.partVelocity = kSectorBenchPartVelocity;
    delaySettings.receiveWedgeVelocity = delaySettings.transmitWedgeVelocity = probe.wedgeVelocity;
    FocalLaws laws;
    LawDelayTable delays;
    FocalLawStatus status;
    const auto path = [&] {
        placeProbesAndComputeLaws(status, params, probe, probe, laws, false);
        if (status.code == FocalLawStatus::Success)
            status = FocalLawComputer(laws, delays, delaySettings).computeLaws();
    };
    path();
    if (status.code != FocalLawStatus::Success || laws.size() != count || delays.size() != count) {
        state.SkipWithError("the sector scan was not computed");
        return;
    }
    const FocalLaws computed = laws;
    ProbePlacement placement;
    placeProbeDefault(placement, probe, nullptr, true);
    const int fired = int(params.lastElement0 - params.firstElement0 + 1);
    std::vector<double> times(std::size_t(count) * std::size_t(fired) * 2);
    const auto baseline = [&] {
        std::size_t at = 0;
        for (const FocalLaw &law : computed) {
            for (const LawSide *side : {&law.transmit, &law.receive}) {
                for (int e = int(params.firstElement0); e <= int(params.lastElement0); ++e)
                    times[at++] =
                        passBenchPlainTime(placement.element(e).centre, side->focalPoint, probe.wedgeVelocity);
            }
        }
        benchmark::DoNotOptimize(times.data());
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    if (status.code != FocalLawStatus::Success)
        state.SkipWithError("the sector scan failed");
    state.counters["solves"] = double(times.size());
}
BENCHMARK(BM_SectorScanEndToEndBesideQuarticLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
