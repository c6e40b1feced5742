// One transaction that changes the first n leaves of a 100 000-leaf tree: the
// writes under one hold, then validation and commit when the hold ends. The
// smaller counts show whether the cost per leaf grows with the transaction.
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

using hmi::param::ParamLocker;

static void BM_TransactionChangingLeaves(benchmark::State &state)
{
    const std::vector<BenchLeaf *> &all = BenchTree::get(BenchTree::Files).leaves();
    const std::vector<BenchLeaf *> leaves(all.begin(), all.begin() + state.range(0));
    for (auto _ : state) {
        ParamLocker locker;
        // Flipping the lowest bit changes every value and keeps it below 1000.
        for (BenchLeaf *leaf : leaves)
            leaf->setValue(leaf->value() ^ 1);
    }
    if (leaves.front()->isChanged() || hmi::param::ParamSys::isLocked())
        state.SkipWithError("the transaction did not commit");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TransactionChangingLeaves)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
