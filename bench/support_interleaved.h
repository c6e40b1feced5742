#pragma once

// A path timed beside its baseline in the same run: five rounds, each timing
// the path and then the baseline, so that a change of the machine's load
// reaches both alike; the medians and their ratio become the benchmark's
// counters (seconds per call, the ratio path / baseline).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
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

inline void noSettling()
{
}

// Registers with ->Iterations(1): one state iteration holds all the rounds.
// settle runs before every timed round of either code, outside the timing.
template <typename Path, typename Baseline, typename Settle = void (*)()>
void timeAgainstBaseline(benchmark::State &state, Path path, Baseline baseline, int calls, Settle settle = noSettling)
{
    std::vector<double> pathTimes;
    std::vector<double> baselineTimes;
    for (auto _ : state) {
        // Warm caches, first-use allocations and plans are not the figure.
        path();
        baseline();
        for (int round = 0; round < kRounds; ++round) {
            settle();
            pathTimes.push_back(secondsPerCall(path, calls));
            settle();
            baselineTimes.push_back(secondsPerCall(baseline, calls));
        }
    }
    const double pathMedian = median(pathTimes);
    const double baselineMedian = median(baselineTimes);
    state.counters["path_us"] = pathMedian * 1e6;
    state.counters["baseline_us"] = baselineMedian * 1e6;
    state.counters["ratio"] = pathMedian / baselineMedian;
}

// A path beside several baselines, each round timing the path and every
// baseline once, each round starting one further along (what one leaves in
// the allocator's free lists slows the next); the counters are path_us,
// <name>_us and ratio_<name>.
inline void timeAgainstBaselines(benchmark::State &state, const std::function<void()> &path,
                                 const std::vector<std::pair<std::string, std::function<void()>>> &baselines, int calls)
{
    std::vector<double> pathTimes;
    std::vector<std::vector<double>> baselineTimes(baselines.size());
    for (auto _ : state) {
        path();
        for (const auto &baseline : baselines)
            baseline.second();
        const std::size_t codes = baselines.size() + 1;
        for (int round = 0; round < kRounds; ++round) {
            for (std::size_t step = 0; step < codes; ++step) {
                const std::size_t code = (std::size_t(round) + step) % codes;
                if (code == 0)
                    pathTimes.push_back(secondsPerCall(path, calls));
                else
                    baselineTimes[code - 1].push_back(secondsPerCall(baselines[code - 1].second, calls));
            }
        }
    }
    const double pathMedian = median(pathTimes);
    state.counters["path_us"] = pathMedian * 1e6;
    for (std::size_t b = 0; b < baselines.size(); ++b) {
        const double baselineMedian = median(baselineTimes[b]);
        state.counters[baselines[b].first + "_us"] = baselineMedian * 1e6;
        state.counters["ratio_" + baselines[b].first] = pathMedian / baselineMedian;
    }
}

} // namespace support_bench
