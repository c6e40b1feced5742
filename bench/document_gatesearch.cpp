// The peak search of a gate over every A-scan of a large acquisition
// (524 288 A-scans of 1024 samples, 1 GiB), beside a plain loop that only
// sums the same samples: the memory-bound limit of any pass over them.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "document/frames/gatesearch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

const std::size_t kAScans = bench_size::pick<std::size_t>(524288, 512);
constexpr std::size_t kSamples = 1024;

// Noise with one echo per A-scan at a place of its own.
const std::vector<qint16> &acquisition()
{
    static const std::vector<qint16> samples = [] {
        std::vector<qint16> s(kAScans * kSamples);
        std::minstd_rand random(7);
        for (std::size_t a = 0; a < kAScans; ++a) {
            qint16 *scan = s.data() + a * kSamples;
            for (std::size_t i = 0; i < kSamples; ++i)
                scan[i] = qint16(int(random() % 401) - 200);
            scan[random() % kSamples] = qint16(8000 + random() % 8000);
        }
        return s;
    }();
    return samples;
}

void BM_GatePeakOverHalfAMillionAScans(benchmark::State &state)
{
    const std::vector<qint16> &samples = acquisition();
    const bool rectified = state.range(0) != 0;
    std::int64_t found = 0;
    const auto path = [&] {
        std::int64_t sum = 0;
        for (std::size_t a = 0; a < kAScans; ++a) {
            const GateSearch::Samples scan{samples.data() + a * kSamples, quint32(kSamples)};
            sum += GateSearch::gatePeakIndex(rectified, scan, 0, kSamples - 1, 100, 0);
        }
        found = sum;
        benchmark::DoNotOptimize(sum);
    };
    const auto baseline = [&] {
        std::int64_t sum = 0;
        for (std::size_t a = 0; a < kAScans; ++a) {
            const qint16 *scan = samples.data() + a * kSamples;
            for (std::size_t i = 0; i < kSamples; ++i)
                sum += scan[i];
        }
        benchmark::DoNotOptimize(sum);
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    state.counters["mean_index"] = double(found) / kAScans;
}
BENCHMARK(BM_GatePeakOverHalfAMillionAScans)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
