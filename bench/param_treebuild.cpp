// Building a 100 000-leaf tree and deleting it again, as opening and closing
// a file does with its configuration.
#include "bench/param_benchtree.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include <benchmark/benchmark.h>

static void BM_TreeBuildAndDelete(benchmark::State &state, BenchTree::Shape shape)
{
    BenchTree::get(shape); // the root, and the shared trees beside the new one
    for (auto _ : state) {
        const BenchTree tree(shape, QStringLiteral("scratch"));
        hmi::param::ParamLocker locker;
        delete tree.top();
    }
}
BENCHMARK_CAPTURE(BM_TreeBuildAndDelete, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TreeBuildAndDelete, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);
