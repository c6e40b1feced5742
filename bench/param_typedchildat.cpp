// Reaching a child by index as its class: the checked access beside the
// unchecked cast of the same child, over the 1000 leaves of one group.
#include "bench/benchsize.h"
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"
#include "param/core/typedchildat.h"

#include <benchmark/benchmark.h>

static void BM_TypedChildAtBesideStaticCast(benchmark::State &state)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *group = BenchTree::get(BenchTree::Wide).top()->childAt(0);
    const int count = group->childCount();
    int typedIndex = 0;
    int castIndex = 0;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            benchmark::DoNotOptimize(hmi::param::typedChildAt<BenchLeaf>(group, typedIndex));
            typedIndex = typedIndex + 1 == count ? 0 : typedIndex + 1;
        },
        [&] {
            benchmark::DoNotOptimize(static_cast<BenchLeaf *>(group->childAt(castIndex)));
            castIndex = castIndex + 1 == count ? 0 : castIndex + 1;
        },
        bench_size::pick(1000000, 100));
}
BENCHMARK(BM_TypedChildAtBesideStaticCast)->Iterations(1)->Unit(benchmark::kMillisecond);
