// Uncontended holds of the global parameter lock: the outermost hold takes
// the mutex (and would end a transaction), a nested hold only counts depth.
#include "param/core/paramlocker.h"

#include <benchmark/benchmark.h>

using hmi::param::ParamLocker;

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
