// The line sample map of 1024 slanted beams of 1024 samples inside a box,
// projected onto 1000 lines, beside a plain loop that clips each beam with
// clipSegmentToRect and bins its samples into new per-line vectors.
#include "views/framework/linesamplemap.h"

#include "support/intersections.h"

#include "benchsize.h"
#include "support_interleaved.h"

#include <cmath>
#include <vector>

namespace {

using support_bench::timeAgainstBaseline;

void BM_LineSampleMapBesideBinningLoop(benchmark::State &state)
{
    const int beams = bench_size::pick(1024, 32);
    const int samples = bench_size::pick(1024, 32);
    const int lineCount = bench_size::pick(1000, 30);
    BeamProfile profile(beams);
    for (int i = 0; i < beams; ++i) {
        profile[i].nearPoint = Point3D(i * 0.1, 0.0, 0.0);
        profile[i].farPoint = Point3D(i * 0.1 + 20.0, 0.0, 50.0);
    }
    // Most of each beam lies inside; the box cuts the first and last beams.
    const LineSampleMap::Box box{5.0, 2.0, 110.0, 48.0};

    const auto path = [&] {
        benchmark::DoNotOptimize(
            LineSampleMap::build(profile, samples, box, lineCount, LineSampleMap::Direction::alongX));
    };
    const auto binningLoop = [&] {
        // A new map each call, as the path makes.
        std::vector<std::vector<qint32>> lines(lineCount);
        for (int i = 0; i < beams; ++i) {
            const ProfileSegment &beam = profile[i];
            const double sx = (beam.farPoint.x() - beam.nearPoint.x()) / samples;
            const double sy = (beam.farPoint.z() - beam.nearPoint.z()) / samples;
            const Point2D start(beam.nearPoint.x() + sx / 2, beam.nearPoint.z() + sy / 2);
            const Point2D end(beam.farPoint.x() - sx / 2, beam.farPoint.z() - sy / 2);
            const auto clipped = clipSegmentToRect(start, end, Point2D(box.x0, box.y0), Point2D(box.x2, box.y1));
            if (clipped.size() != 2)
                continue;
            const int first = int(std::ceil((clipped[0].x() - start.x()) / sx));
            const int last = int(std::floor((clipped[1].x() - start.x()) / sx));
            for (int k = first; k < last; ++k) {
                const double v = start.x() + k * sx;
                const int line =
                    std::min(lineCount - 1, std::max(0, int((v - box.x0) * lineCount / (box.x2 - box.x0))));
                lines[line].push_back(i * samples + k);
            }
        }
        benchmark::DoNotOptimize(lines.data());
    };
    timeAgainstBaseline(state, path, binningLoop, 5);
}
BENCHMARK(BM_LineSampleMapBesideBinningLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
