// The contact-surface ray models alone over the entry points of a
// 64-element sector scan of 181 laws (-45 to 45 degrees in steps of 0.5,
// focused 30 mm along the beam), both sides: 23 168 least-time entries.
// On a flat 36-degree wedge beside a plain loop that solves Snell's quartic
// with solveQuartic and forms the travel times; on a convex cylinder along
// y of 100 mm beside a plain loop that runs the same refining 5 x 5 grid
// search to the same tolerance.
#include "bench/benchsize.h"
#include "bench/sectorwedgebench.h"
#include "bench/support_interleaved.h"

#include "compute/laws/probeplacement.h"
#include "compute/laws/surfaceraymodel.h"
#include "compute/laws/surfaceraymodelfactory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct RayBenchPair
{
    Point3D origin;
    Point3D target;
};

// The placement stays beside the pairs because the comparison later reads the wedge velocity, the
// curvature radius and the axis point from it.
struct RayBenchScene
{
    ProbePlacement placement;
    std::vector<RayBenchPair> pairs;
};

// Every element towards every law's focus, once a side.
RayBenchScene rayBenchScene(int contact)
{
    RayBenchScene scene;
    placeProbeDefault(scene.placement, sectorWedgeProbe(contact), nullptr, true);
    const Point3D centre = scene.placement.workspace.centroid;
    const Point3D entry(centre.x() + 10.0, centre.y(), 0.0);
    // With 181 laws k runs from 0 to 180, so the angle reaches 45 degrees at the last; with 3 it
    // stops at -44 degrees.
    const int laws = bench_size::pick(181, 3);
    // The body does not read side, so the second pass appends the same pairs again and doubles the
    // number of solves.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < laws; ++k) {
            const double angle = (-45.0 + 0.5 * k) * kSectorBenchPi / 180.0;
            // The angle is measured from the z axis, positive into the part: k = 90 gives 0
            // degrees and a focus 30 mm straight below the entry.
            const Point3D focus = entry + 30.0 * Point3D(std::sin(angle), 0.0, std::cos(angle));
            for (const ElementGeometry &element : scene.placement.elements())
                scene.pairs.push_back({element.centre, focus});
        }
    }
    return scene;
}

// Both loops take their times from this one function, so their times can differ only through the
// entry points.
double rayBenchTime(const Point3D &origin, const Point3D &entry, const Point3D &target, double vw)
{
    return (entry - origin).norm() / vw + (target - entry).norm() / kSectorBenchPartVelocity;
}

// The plain grid search on a cylinder along y through k of radius r.
Point3D plainCylinderEntry(const RayBenchPair &pair, const Point3D &k, double r, double vw, double tolerance)
{
    const Point3D &o = pair.origin;
    const Point3D &f = pair.target;
    double a0 = std::atan2(o.z() - k.z(), o.x() - k.x());
    double a1 = std::atan2(f.z() - k.z(), f.x() - k.x());
    // atan2 jumps by a full turn at pi. Angles of 3.0 and -3.0 would span 6.0 the long way round;
    // raising the lower one to 3.28 leaves the short arc of 0.28.
    if (std::abs(a1 - a0) > kSectorBenchPi)
        (a0 < a1 ? a0 : a1) += 2.0 * kSectorBenchPi;
    double s0 = o.y();
    double s1 = f.y();
    // Five nodes make four steps. A step is negative when the target lies at the lower angle or y,
    // hence the absolute values in the loop's condition.
    double ea = (a1 - a0) / 4.0;
    double es = (s1 - s0) / 4.0;
    // One tolerance bounds both steps, radians for ea and millimetres for es. If both spans start
    // within it, the loop is skipped and the midpoint is returned.
    while (std::abs(es) > tolerance || std::abs(ea) > tolerance) {
        int bestRow = 0;
        int bestColumn = 0;
        double bestTime = 0.0;
        for (int u = 0; u < 5; ++u) {
            for (int i = 0; i < 5; ++i) {
                const double a = a0 + i * ea;
                const Point3D p(k.x() + r * std::cos(a), s0 + u * es, k.z() + r * std::sin(a));
                const double time = rayBenchTime(o, p, f, vw);
                // The first node seeds the best time; the strict comparison keeps the earlier node
                // on a tie.
                if ((u == 0 && i == 0) || time < bestTime) {
                    bestTime = time;
                    bestRow = u;
                    bestColumn = i;
                }
            }
        }
        // Holding the best node to 1..3 keeps its neighbours inside the grid. A best column of 4
        // becomes 3, so the next span covers nodes 2 to 4 and still contains the best one.
        bestRow = std::min(std::max(bestRow, 1), 3);
        bestColumn = std::min(std::max(bestColumn, 1), 3);
        // The start moves first and the end follows from it, both with the old step, which is
        // halved only afterwards. From a0 = 0, ea = 0.25 and column 3 come a0 = 0.5, a1 = 1.0 and
        // ea = 0.125.
        a0 += (bestColumn - 1) * ea;
        a1 = a0 + 2 * ea;
        s0 += (bestRow - 1) * es;
        s1 = s0 + 2 * es;
        ea = ea / 2.0;
        es = (s1 - s0) / 4.0;
    }
    const double a = (a0 + a1) / 2;
    return Point3D(k.x() + r * std::cos(a), (s0 + s1) / 2, k.z() + r * std::sin(a));
}

void rayBenchCompare(benchmark::State &state, int contact)
{
    const RayBenchScene scene = rayBenchScene(contact);
    const ProbeDescription &probe = scene.placement.description;
    const Point3D &k = scene.placement.workspace.axisPoint;
    const auto model = makeSurfaceRayModel(contact);
    const std::size_t n = scene.pairs.size();
    // The arrays are sized here so that the timed loops only overwrite elements and never
    // allocate.
    std::vector<Point3D> modelEntries(n);
    std::vector<Point3D> plainEntries(n);
    std::vector<double> modelTimes(n);
    std::vector<double> plainTimes(n);
    const auto path = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            const RayBenchPair &pair = scene.pairs[i];
            modelEntries[i] =
                model->entryPointBetween(pair.origin, probe, kSectorBenchPartVelocity, pair.target, k).point;
            modelTimes[i] = rayBenchTime(pair.origin, modelEntries[i], pair.target, probe.wedgeVelocity);
        }
        // Nothing reads the times later, so their address is passed on to keep the compiler from
        // dropping the work.
        benchmark::DoNotOptimize(modelTimes.data());
    };
    const auto baseline = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            const RayBenchPair &pair = scene.pairs[i];
            // Any contact other than the flat one takes the cylinder search, with the tolerance of
            // the model itself.
            plainEntries[i] = contact == ProbeDescription::FlatContact
                ? sectorBenchFlatEntry(pair.origin, pair.target, probe.wedgeVelocity)
                : plainCylinderEntry(pair, k, probe.curvatureRadius, probe.wedgeVelocity, SurfaceRayModel::kTolerance);
            plainTimes[i] = rayBenchTime(pair.origin, plainEntries[i], pair.target, probe.wedgeVelocity);
        }
        benchmark::DoNotOptimize(plainTimes.data());
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    // The entries compared are those left by the last run of each loop, so this has to follow the
    // timing.
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        largest = std::max(largest, (modelEntries[i] - plainEntries[i]).norm());
    // Beyond a micrometre between any two entries the run is reported as an error, since the two
    // loops would not have solved the same problem.
    if (!(largest <= 1e-3))
        state.SkipWithError("the model's entry points differ from the plain loop's");
    state.counters["solves"] = double(n);
    state.counters["largest_difference_mm"] = largest;
}

void BM_FlatWedgeEntriesBesideQuarticLoop(benchmark::State &state)
{
    rayBenchCompare(state, ProbeDescription::FlatContact);
}
BENCHMARK(BM_FlatWedgeEntriesBesideQuarticLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CylinderAlongYEntriesBesideGridLoop(benchmark::State &state)
{
    rayBenchCompare(state, ProbeDescription::ConvexAlongY);
}
BENCHMARK(BM_CylinderAlongYEntriesBesideGridLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
