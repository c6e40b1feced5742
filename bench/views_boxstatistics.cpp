// A box's statistics, which run after every rendering for every box on a
// view. The grid's over a box of 512 rows of 1024 samples, in both
// detection modes, beside a plain two-pass loop over the same samples that
// computes the count, mean, deviation, extremes and a threshold count; the
// beams' over 256 beams of 1024 samples crossing the box, beside the same
// samples walked by precomputed index ranges.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/cursors/boxregionstatistics.h"
#include "views/cursors/hviewcursor.h"

#include "document/frames/sampleblock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace boxstatisticsbench {

using namespace boxregion;

const int kRows = bench_size::pick(512, 8);
const int kSamples = bench_size::pick(1024, 16);
const int kBeams = bench_size::pick(256, 4);

QList<SampleBlock> noisyRows(int rows, int samples)
{
    QList<SampleBlock> made;
    std::minstd_rand random(5);
    for (int r = 0; r < rows; ++r) {
        SampleBlock row = SampleBlock::owning(quint32(samples), 0, r, 0);
        qint16 *out = row.mutableSamples();
        for (int j = 0; j < samples; ++j)
            out[j] = qint16(int(random() % 20001) - 10000);
        made.append(row);
    }
    return made;
}

// The plain measurement: count, sum and extremes, then the deviation and
// the samples at or above half the maximum.
struct PlainResult
{
    double mean = 0.0;
    double deviation = 0.0;
    int smallest = 0;
    int largest = 0;
    long zone = 0;
};

template <typename Walk>
PlainResult plainTwoPass(Walk walk)
{
    PlainResult result;
    long count = 0;
    double sum = 0.0;
    int smallest = 1 << 30;
    int largest = -(1 << 30);
    walk([&](int s) {
        if (std::abs(s) > HViewCursor::highestSample)
            return;
        ++count;
        sum += s * HViewCursor::sampleToAmplitude;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    });
    const double mean = count ? sum / count : 0.0;
    double variance = 0.0;
    long zone = 0;
    const double threshold = largest * 0.5;
    walk([&](int s) {
        if (std::abs(s) > HViewCursor::highestSample)
            return;
        const double d = s * HViewCursor::sampleToAmplitude - mean;
        variance += d * d;
        zone += std::abs(s) >= threshold;
    });
    result.mean = mean;
    result.deviation = count ? std::sqrt(variance / count) : 0.0;
    result.smallest = smallest;
    result.largest = largest;
    result.zone = zone;
    return result;
}

void BM_GridRegionStatisticsBesideTwoPassLoop(benchmark::State &state)
{
    const QList<SampleBlock> rows = noisyRows(kRows, kSamples);
    GridRegionInput input;
    input.dataRect = QRectF(0.0, 0.0, kRows, kSamples);
    input.dataExtent.x = 0.0;
    input.dataExtent.y = 0.0;
    input.dataExtent.width = kRows;
    input.dataExtent.height = kSamples;
    input.readingExtent = input.dataExtent;
    input.boxArea = double(kRows) * kSamples;
    input.scanAxisStep = 1.0;
    input.divisor = kSamples;
    input.criteria.detectionMode = int(state.range(0));
    input.criteria.minAmplitude = 10.0;
    input.criteria.maxAmplitude = 20.0;
    RegionStatistics statistics;
    ZoneResult zone;
    const auto path = [&] {
        gridRegionStatistics(rows, input, statistics, zone);
        benchmark::DoNotOptimize(statistics);
    };
    const auto baseline = [&] {
        PlainResult result = plainTwoPass([&](auto &&visit) {
            for (const SampleBlock &row : rows) {
                const qint16 *samples = row.samples();
                for (int j = 0; j < kSamples; ++j)
                    visit(samples[j]);
            }
        });
        benchmark::DoNotOptimize(result);
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 3);
}
BENCHMARK(BM_GridRegionStatisticsBesideTwoPassLoop)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BeamRegionStatisticsBesideIndexRanges(benchmark::State &state)
{
    // Beams b from (b, 0) to (b + 100, 1024), all crossing the box, whose
    // bottom and top cut each beam.
    BeamRegionInput input;
    for (int b = 0; b < kBeams; ++b) {
        BeamSpan beam;
        beam.start = {double(b), 0.0};
        beam.end = {double(b) + 100.0, double(kSamples)};
        input.beams.append(beam);
    }
    input.samplesPerBeam = kSamples;
    input.box.x = -1.0;
    input.box.y = kSamples * 0.05;
    input.box.width = kBeams + 102.0;
    input.box.height = kSamples * 0.9;
    input.readingExtent = input.box;
    input.boxArea = input.box.width * input.box.height;
    input.spanX = input.box.width;
    input.spanY = input.box.height;
    const QList<SampleBlock> rows = noisyRows(1, kBeams * kSamples);
    // The ranges of samples inside the box, worked out once.
    const int first = int(std::ceil(input.box.y));
    const int last = int(std::floor(input.box.y + input.box.height));
    RegionStatistics statistics;
    ZoneResult zone;
    const auto path = [&] {
        beamRegionStatistics(rows, input, statistics, zone);
        benchmark::DoNotOptimize(statistics);
    };
    const auto baseline = [&] {
        PlainResult result = plainTwoPass([&](auto &&visit) {
            const qint16 *samples = rows.first().samples();
            for (int b = 0; b < kBeams; ++b) {
                const qint16 *beam = samples + qint64(b) * kSamples;
                for (int i = first; i <= last; ++i)
                    visit(beam[i]);
            }
        });
        benchmark::DoNotOptimize(result);
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 3);
}
BENCHMARK(BM_BeamRegionStatisticsBesideIndexRanges)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace boxstatisticsbench
