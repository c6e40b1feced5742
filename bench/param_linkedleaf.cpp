// Reading a linked leaf, as the readout and the measurement table do at
// every paint: clean, beside the same value read from a plain computed leaf,
// and after a change of its source, beside the source's own read after the
// same change.
#include "bench/benchsize.h"
#include "bench/param_benchtree.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"
#include "param/values/computedleafparam.h"
#include "param/values/realvalueleaves.h"

#include <benchmark/benchmark.h>

using namespace hmi::param;

namespace {

using Length = ValueLeaf<RealKindO>;

// The plain computed leaf: the same value, computed from nothing.
class PlainComputed : public ComputedLeaf<Length>
{
public:
    using ComputedLeaf::ComputedLeaf;

protected:
    bool recompute() override
    {
        setComputedValue(2.5);
        return true;
    }
};

const int kReads = bench_size::pick(100000, 100);

void BM_LinkedLeafCleanReadBesidePlainComputed(benchmark::State &state)
{
    ParamLocker locker;
    auto *source = new Length(benchRoot(), QStringLiteral("linkedSource"), 2.5);
    auto *linked =
        new ComputedLeafParam<Length>(benchRoot(), QStringLiteral("linked"), source, QString(), false, false);
    auto *plain = new PlainComputed(benchRoot(), QStringLiteral("plain"));
    support_bench::timeAgainstBaseline(
        state, [linked] { benchmark::DoNotOptimize(linked->value()); },
        [plain] { benchmark::DoNotOptimize(plain->value()); }, kReads);
    delete plain;
    delete linked;
    delete source;
}
BENCHMARK(BM_LinkedLeafCleanReadBesidePlainComputed)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LinkedLeafReadAfterChangeBesideSourceRead(benchmark::State &state)
{
    ParamLocker locker;
    auto *source = new Length(benchRoot(), QStringLiteral("linkedSource"), 1.0);
    auto *linked =
        new ComputedLeafParam<Length>(benchRoot(), QStringLiteral("linked"), source, QString(), false, false);
    double next = 1.0;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            source->setValue(next += 1.0);
            benchmark::DoNotOptimize(linked->value());
        },
        [&] {
            source->setValue(next += 1.0);
            benchmark::DoNotOptimize(source->value());
        },
        kReads);
    delete linked;
    delete source;
}
BENCHMARK(BM_LinkedLeafReadAfterChangeBesideSourceRead)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
