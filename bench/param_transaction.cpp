// One transaction that changes every leaf of a 100 000-leaf tree: the writes
// under one hold, then validation and commit when the hold ends.
#include "param_benchleaf.h"
#include "param_benchtree.h"

#include "param/paramlocker.h"
#include "param/paramsys.h"

#include <benchmark/benchmark.h>

using hmi::param::ParamLocker;

static void BM_TransactionChangingEveryLeaf(benchmark::State &state)
{
    const std::vector<BenchLeaf *> &leaves = BenchTree::get(BenchTree::Files).leaves();
    for (auto _ : state) {
        ParamLocker locker;
        // Flipping the lowest bit changes every value and keeps it below 1000.
        for (BenchLeaf *leaf : leaves)
            leaf->setValue(leaf->value() ^ 1);
    }
    if (leaves.front()->isChanged() || hmi::param::ParamSys::isLocked())
        state.SkipWithError("the transaction did not commit");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}
BENCHMARK(BM_TransactionChangingEveryLeaf)->Unit(benchmark::kMillisecond);
