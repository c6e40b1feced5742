// Lookup by path in trees of 100 000 leaves: one path again and again, whose
// steps stay in the processor's caches, and every leaf path in shuffled
// order, whose last steps mostly miss them. The baseline is a hash map from
// every full path to its node.
#include "bench/benchsize.h"
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_map>

namespace ParamSys = hmi::param::ParamSys;

namespace {

// Two parallel arrays joined by index. The paths are texts taken when the table is built, so they
// match the leaves only while the tree keeps its names and structure.
struct PathTable
{
    QStringList paths;
    std::vector<BenchLeaf *> leaves; // leaves[i] is at paths[i]
};

PathTable shuffledPaths(BenchTree::Shape shape)
{
    PathTable table;
    table.leaves = BenchTree::get(shape).leaves();
    // The table's own copy of the leaves is shuffled, not the tree's vector, and before the paths
    // are read, so both arrays share one order. The fixed seed repeats that order from run to run.
    std::shuffle(table.leaves.begin(), table.leaves.end(), std::mt19937(12345));
    hmi::param::ParamLocker locker;
    table.paths.reserve(static_cast<int>(table.leaves.size()));
    for (const BenchLeaf *leaf : table.leaves)
        table.paths << leaf->path();
    return table;
}

// The first call builds both tables, whichever shape it asks for, so a run of one shape also pays
// for the other tree. Later calls return the same objects, and callers can keep the reference. The
// benchmarks call this before their timed part, which keeps the building out of the results.
const PathTable &pathTable(BenchTree::Shape shape)
{
    static const PathTable files = shuffledPaths(BenchTree::Files);
    static const PathTable wide = shuffledPaths(BenchTree::Wide);
    return shape == BenchTree::Files ? files : wide;
}

// Compares node pointers, so a lookup that ends at another node fails as well as one that finds
// nothing. It stops at the first mismatch, and an empty table passes.
bool allPathsResolve(const PathTable &table)
{
    for (int i = 0; i < table.paths.size(); ++i) {
        if (ParamSys::findByPath(table.paths.at(i)) != table.leaves[static_cast<size_t>(i)])
            return false;
    }
    return true;
}

struct QStringHash
{
    size_t operator()(const QString &text) const { return qHash(text); }
};

using FlatPathMap = std::unordered_map<QString, hmi::param::Param *, QStringHash>;

// Reserving for all paths avoids rehashing during the fill. The map does not own the nodes, and if
// a path occurred twice, emplace would keep the first.
FlatPathMap flatPathMap(const PathTable &table)
{
    FlatPathMap map;
    map.reserve(static_cast<size_t>(table.paths.size()));
    for (int i = 0; i < table.paths.size(); ++i)
        map.emplace(table.paths.at(i), table.leaves[static_cast<size_t>(i)]);
    return map;
}

} // namespace

static void BM_FindByPathRepeated(benchmark::State &state, BenchTree::Shape shape)
{
    const PathTable &table = pathTable(shape);
    // The middle entry of the shuffled table, index 50 000 of 100 000, is an arbitrary leaf but
    // the same one in each run. The table must not be empty.
    const QString path = table.paths.at(table.paths.size() / 2);
    // Checked before the loop, so that a failing lookup is reported and not timed as a fast one.
    if (ParamSys::findByPath(path) != table.leaves[static_cast<size_t>(table.paths.size() / 2)]) {
        state.SkipWithError("the path does not resolve to its leaf");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ParamSys::findByPath(path));
}
BENCHMARK_CAPTURE(BM_FindByPathRepeated, files, BenchTree::Files);
BENCHMARK_CAPTURE(BM_FindByPathRepeated, wide, BenchTree::Wide);

static void BM_FindByPathSpread(benchmark::State &state, BenchTree::Shape shape)
{
    const PathTable &table = pathTable(shape);
    if (!allPathsResolve(table)) {
        state.SkipWithError("a path does not resolve to its leaf");
        return;
    }
    const int count = table.paths.size();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParamSys::findByPath(table.paths.at(i)));
        // Wraps by comparison, which keeps a division out of the timed loop: with 100 000 paths,
        // index 99 999 is followed by 0. The library chooses the iteration count, so the last pass
        // may end partway.
        if (++i == count)
            i = 0;
    }
}
BENCHMARK_CAPTURE(BM_FindByPathSpread, files, BenchTree::Files);
BENCHMARK_CAPTURE(BM_FindByPathSpread, wide, BenchTree::Wide);

static void BM_FindByPathRepeatedBesideBaseline(benchmark::State &state, BenchTree::Shape shape)
{
    const PathTable &table = pathTable(shape);
    const FlatPathMap map = flatPathMap(table);
    const QString path = table.paths.at(table.paths.size() / 2);
    if (ParamSys::findByPath(path) != map.at(path)) {
        state.SkipWithError("the path does not resolve to its leaf");
        return;
    }
    // The baseline dereferences the result of find without comparing it to end(), which holds
    // because the map was built from the table that supplied the path.
    support_bench::timeAgainstBaseline(
        state, [&path] { benchmark::DoNotOptimize(ParamSys::findByPath(path)); },
        [&map, &path] { benchmark::DoNotOptimize(map.find(path)->second); }, bench_size::pick(1000000, 100));
}
// One iteration is enough, as timeAgainstBaseline repeats the calls itself.
BENCHMARK_CAPTURE(BM_FindByPathRepeatedBesideBaseline, files, BenchTree::Files)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindByPathRepeatedBesideBaseline, wide, BenchTree::Wide)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One call resolves every path of the table once, in the shuffled order.
static void BM_FindByPathSpreadBesideBaseline(benchmark::State &state, BenchTree::Shape shape)
{
    const PathTable &table = pathTable(shape);
    const FlatPathMap map = flatPathMap(table);
    if (!allPathsResolve(table)) {
        state.SkipWithError("a path does not resolve to its leaf");
        return;
    }
    // The count is 5 because each call is already a whole pass: five passes over 100 000 paths
    // make 500 000 lookups. The map was filled in this same order, so the baseline visits its
    // entries in the order of their insertion.
    support_bench::timeAgainstBaseline(
        state,
        [&table] {
            for (const QString &path : table.paths)
                benchmark::DoNotOptimize(ParamSys::findByPath(path));
        },
        [&table, &map] {
            for (const QString &path : table.paths)
                benchmark::DoNotOptimize(map.find(path)->second);
        },
        5);
}
BENCHMARK_CAPTURE(BM_FindByPathSpreadBesideBaseline, files, BenchTree::Files)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindByPathSpreadBesideBaseline, wide, BenchTree::Wide)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
