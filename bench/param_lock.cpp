// Holds of the global parameter lock: the outermost hold takes the mutex
// (and would end a transaction), a nested hold only counts depth; and eight
// threads that contend for it.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"

#include <benchmark/benchmark.h>

#include <mutex>
#include <thread>
#include <vector>

using hmi::param::ParamLocker;

// The holds of each timed call of the baseline comparisons.
static const int kHolds = bench_size::pick(1000000, 1000);

static void BM_LockOutermost(benchmark::State &state)
{
    for (auto _ : state) {
        ParamLocker locker;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LockOutermost);

static void BM_LockNested(benchmark::State &state)
{
    ParamLocker outer;
    for (auto _ : state) {
        ParamLocker inner;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LockNested);

// The same holds beside std::recursive_mutex, timed in turns in one run.
static void BM_LockOutermostBesideBaseline(benchmark::State &state)
{
    std::recursive_mutex mutex;
    support_bench::timeAgainstBaseline(
        state,
        [] {
            ParamLocker locker;
            benchmark::ClobberMemory();
        },
        [&mutex] {
            mutex.lock();
            benchmark::ClobberMemory();
            mutex.unlock();
        },
        kHolds);
}
BENCHMARK(BM_LockOutermostBesideBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_LockNestedBesideBaseline(benchmark::State &state)
{
    std::recursive_mutex mutex;
    ParamLocker outer;
    const std::lock_guard<std::recursive_mutex> outerBaseline(mutex);
    support_bench::timeAgainstBaseline(
        state,
        [] {
            ParamLocker inner;
            benchmark::ClobberMemory();
        },
        [&mutex] {
            mutex.lock();
            benchmark::ClobberMemory();
            mutex.unlock();
        },
        kHolds);
}
BENCHMARK(BM_LockNestedBesideBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {

// Runs the hold 1 000 000 times (kHolds) on each of eight threads at once.
template <typename Hold>
void holdOnEightThreads(Hold hold)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&hold] {
            for (int i = 0; i < kHolds; ++i)
                hold();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

static void BM_LockContendedBesideBaseline(benchmark::State &state)
{
    std::recursive_mutex mutex;
    support_bench::timeAgainstBaseline(
        state,
        [] {
            holdOnEightThreads([] {
                ParamLocker locker;
                benchmark::ClobberMemory();
            });
        },
        [&mutex] {
            holdOnEightThreads([&mutex] {
                mutex.lock();
                benchmark::ClobberMemory();
                mutex.unlock();
            });
        },
        1);
}
BENCHMARK(BM_LockContendedBesideBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);
