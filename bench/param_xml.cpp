// The XML form of a 100 000-leaf tree: capture into a DOM (mode 1), the DOM
// to bytes and back, and reading the DOM into the tree, once with values
// equal to the tree's (nothing is stored) and once with every value new (the
// read ends in a transaction that commits every leaf).
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include <benchmark/benchmark.h>

using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

namespace {

void flipEveryLeaf(const BenchTree &tree)
{
    ParamLocker locker;
    for (BenchLeaf *leaf : tree.leaves())
        leaf->setValue(leaf->value() ^ 1);
}

} // namespace

// The timing includes freeing the DOM of the previous iteration.
static void BM_XmlWrite(benchmark::State &state, BenchTree::Shape shape)
{
    const BenchTree &tree = BenchTree::get(shape);
    for (auto _ : state) {
        XmlSnapshot snapshot(tree.top());
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK_CAPTURE(BM_XmlWrite, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XmlWrite, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);

static void BM_XmlToBytes(benchmark::State &state)
{
    const XmlSnapshot snapshot(BenchTree::get(BenchTree::Files).top());
    int64_t size = 0;
    for (auto _ : state) {
        const QByteArray bytes = snapshot.bytes();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_XmlToBytes)->Unit(benchmark::kMillisecond);

static void BM_XmlParse(benchmark::State &state)
{
    const QByteArray bytes = XmlSnapshot(BenchTree::get(BenchTree::Files).top()).bytes();
    for (auto _ : state) {
        XmlSnapshot snapshot;
        snapshot.setContent(bytes);
        benchmark::DoNotOptimize(snapshot);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond);

static void BM_XmlReadEqualValues(benchmark::State &state, BenchTree::Shape shape)
{
    const BenchTree &tree = BenchTree::get(shape);
    const XmlSnapshot snapshot(tree.top());
    for (auto _ : state)
        snapshot.restoreInto(tree.top());
}
BENCHMARK_CAPTURE(BM_XmlReadEqualValues, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XmlReadEqualValues, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);

static void BM_XmlReadNewValues(benchmark::State &state, BenchTree::Shape shape)
{
    const BenchTree &tree = BenchTree::get(shape);
    BenchLeaf *probe = tree.leaves().front();
    const int firstValue = probe->value();
    const XmlSnapshot first(tree.top());
    flipEveryLeaf(tree);
    const XmlSnapshot second(tree.top());
    first.restoreInto(tree.top());
    if (probe->value() != firstValue || probe->isChanged()) {
        state.SkipWithError("reading the snapshot did not commit its values");
        return;
    }
    bool readFirst = false;
    for (auto _ : state) {
        (readFirst ? first : second).restoreInto(tree.top());
        readFirst = !readFirst;
    }
}
BENCHMARK_CAPTURE(BM_XmlReadNewValues, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XmlReadNewValues, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);
