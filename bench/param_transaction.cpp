// One transaction that changes the first n leaves of a 100 000-leaf tree: the
// writes under one hold, then validation and commit when the hold ends. The
// smaller counts show whether the cost per leaf grows with the transaction.
// The baseline does the same work on plain data: it updates the values in a
// hash map, pushes each changed entry into a pending vector and commits by
// copying each pending value and swapping the vector out.
#include "bench/benchsize.h"
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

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
// A smoke run's tree holds 200 leaves.
static void transactionSizes(benchmark::internal::Benchmark *benchmark)
{
    for (const int leaves : bench_size::smoke() ? std::vector<int>{200} : std::vector<int>{1000, 10000, 100000})
        benchmark->Arg(leaves);
}
BENCHMARK(BM_TransactionChangingLeaves)
    ->Apply(transactionSizes)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

namespace {

struct PlainEntry
{
    int value;
    int committed;
};

struct PlainTransaction
{
    struct Hash
    {
        size_t operator()(const QString &text) const { return qHash(text); }
    };

    explicit PlainTransaction(const std::vector<BenchLeaf *> &leaves)
    {
        hmi::param::ParamLocker locker;
        keys.reserve(leaves.size());
        entries.reserve(leaves.size());
        for (const BenchLeaf *leaf : leaves) {
            keys.push_back(leaf->path());
            entries.emplace(keys.back(), PlainEntry{leaf->value(), leaf->value()});
        }
    }

    void run()
    {
        for (const QString &key : keys) {
            PlainEntry &entry = entries.find(key)->second;
            const int value = entry.value ^ 1;
            if (value != entry.value) {
                entry.value = value;
                pending.push_back(&entry);
            }
        }
        for (PlainEntry *entry : pending)
            entry->committed = entry->value;
        std::vector<PlainEntry *> committed;
        committed.swap(pending);
        benchmark::DoNotOptimize(committed.data());
    }

    std::vector<QString> keys;
    std::unordered_map<QString, PlainEntry, Hash> entries;
    std::vector<PlainEntry *> pending;
};

} // namespace

static void BM_TransactionBesideBaseline(benchmark::State &state)
{
    const std::vector<BenchLeaf *> &leaves = BenchTree::get(BenchTree::Files).leaves();
    PlainTransaction plain(leaves);
    support_bench::timeAgainstBaseline(
        state,
        [&leaves] {
            ParamLocker locker;
            for (BenchLeaf *leaf : leaves)
                leaf->setValue(leaf->value() ^ 1);
        },
        [&plain] { plain.run(); }, 1);
    if (leaves.front()->isChanged() || hmi::param::ParamSys::isLocked())
        state.SkipWithError("the transaction did not commit");
}
BENCHMARK(BM_TransactionBesideBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);
