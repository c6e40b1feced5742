#pragma once

// Runs of programs timed beside their baselines as support_interleaved.h
// does, for runs that time themselves: a run of a program measures up to
// what the user waits for (its window shown), not the ending that follows.
// Each code returns its seconds; one warm-up call each, then the rounds, each
// calling the path and then the baseline; the counters are the medians
// path_us and baseline_us and their ratio.
#include "bench/support_interleaved.h"

#include <vector>

namespace app_bench {

template <typename Path, typename Baseline>
void timeRunsAgainstBaseline(benchmark::State &state, Path path, Baseline baseline)
{
    std::vector<double> pathTimes;
    std::vector<double> baselineTimes;
    for (auto _ : state) {
        path();
        baseline();
        for (int round = 0; round < support_bench::kRounds; ++round) {
            pathTimes.push_back(path());
            baselineTimes.push_back(baseline());
        }
    }
    const double pathMedian = support_bench::median(pathTimes);
    const double baselineMedian = support_bench::median(baselineTimes);
    state.counters["path_us"] = pathMedian * 1e6;
    state.counters["baseline_us"] = baselineMedian * 1e6;
    state.counters["ratio"] = pathMedian / baselineMedian;
}

} // namespace app_bench
