#pragma once

// A path timed beside its baseline in the same run: five rounds, each timing
// the path and then the baseline, so that a change of the machine's load
// reaches both alike; the medians and their ratio become the benchmark's
// counters (seconds per call, the ratio path / baseline).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace support_bench {

constexpr int kRounds = 5;

template <typename Code>
double secondsPerCall(Code &code, int calls)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        code();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}

inline double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Registers with ->Iterations(1): one state iteration holds all the rounds.
template <typename Path, typename Baseline>
void timeAgainstBaseline(benchmark::State &state, Path path, Baseline baseline, int calls)
{
    std::vector<double> pathTimes;
    std::vector<double> baselineTimes;
    for (auto _ : state) {
        // Warm caches, first-use allocations and plans are not the figure.
        path();
        baseline();
        for (int round = 0; round < kRounds; ++round) {
            pathTimes.push_back(secondsPerCall(path, calls));
            baselineTimes.push_back(secondsPerCall(baseline, calls));
        }
    }
    const double pathMedian = median(pathTimes);
    const double baselineMedian = median(baselineTimes);
    state.counters["path_us"] = pathMedian * 1e6;
    state.counters["baseline_us"] = baselineMedian * 1e6;
    state.counters["ratio"] = pathMedian / baselineMedian;
}

} // namespace support_bench
