// The analytic signal of one A-scan, as the TFM reconstruction computes it
// for every line of an image, and a batch of A-scans on every core.
#include "support/analyticenvelope.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <thread>
#include <vector>

namespace {

std::vector<float> burst(int count)
{
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const double g = std::exp(-0.5 * std::pow((n - count / 2.0) / (count / 16.0), 2));
        samples[std::size_t(n)] = float(g * std::sin(0.7 * n));
    }
    return samples;
}

void BM_AnalyticEnvelope(benchmark::State &state)
{
    const int count = int(state.range(0));
    const std::vector<float> samples = burst(count);
    std::vector<std::complex<float>> result(samples.size());
    for (auto _ : state) {
        analyticEnvelope(samples.data(), count, result.data());
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticEnvelope)->Arg(1024)->Arg(4096)->Arg(65536);

// 10 000 A-scans of 1024 samples shared out over one thread per core, each
// thread with its own plans as in the reconstruction's pool. items_per_second
// counts A-scans on all cores; a batch takes 10 000 divided by it (the time
// column divides the wall time by the iterations of all threads together).
void BM_AnalyticEnvelopeBatch(benchmark::State &state)
{
    const int batch = 10000;
    const int count = 1024;
    const int share = (batch + state.threads() - 1) / state.threads();
    const int first = state.thread_index() * share;
    const int mine = std::max(0, std::min(batch, first + share) - first);
    const std::vector<float> samples = burst(count);
    std::vector<std::complex<float>> result(samples.size());
    for (auto _ : state) {
        for (int scan = 0; scan < mine; ++scan) {
            analyticEnvelope(samples.data(), count, result.data());
            benchmark::DoNotOptimize(result.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * mine);
}
BENCHMARK(BM_AnalyticEnvelopeBatch)
    ->Threads(int(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
