// A list of 10 000 elements, each a small structure with one value: filled
// in one transaction and committed, filled and rejected, and rebuilt from
// the XML of a filled list.
#include "bench/benchsize.h"
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/typedparamlist.h"
#include "param/core/xmlsnapshot.h"

#include <benchmark/benchmark.h>

using namespace hmi::param;

namespace {

class BenchElement : public Param
{
    HMI_PARAM_TYPE(BenchElement, Param)

public:
    BenchElement(Param *parent, const QString &name)
        : Param(parent, name)
    {
        // The leaf gets this element as its parent, and no pointer to it is kept here.
        new BenchLeaf(this, QStringLiteral("gain"), 1);
    }
    QString elementTypeName() const override { return typeName(); }
};

using BenchList = TypedParamList<BenchElement>;

const int kElements = bench_size::pick(10000, 100);

void BM_ListFillAndCommit(benchmark::State &state)
{
    for (auto _ : state) {
        BenchList *list = nullptr;
        {
            // The inner block ends this hold before the timing pauses, so the commit at its end is
            // measured together with the fill.
            ParamLocker locker;
            list = new BenchList(benchRoot(), QStringLiteral("list"), 0, ParamList::NoLimit);
            list->resize(kElements, QString());
        }
        // Deleting needs a transaction of its own, which is kept out of the timing. It also frees
        // the name "list" under the root before the next iteration creates it again.
        state.PauseTiming();
        {
            ParamLocker locker;
            delete list;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ListFillAndCommit)->Unit(benchmark::kMillisecond);

void BM_ListFillAndReject(benchmark::State &state)
{
    BenchList *list = nullptr;
    {
        ParamLocker locker;
        // The list is created under a hold that ends before the loop, so its creation is already
        // committed and each reject takes back only the resize.
        list = new BenchList(benchRoot(), QStringLiteral("list"), 0, ParamList::NoLimit);
    }
    for (auto _ : state) {
        ParamLocker locker;
        list->resize(kElements, QString());
        // This must run while the locker still holds, because the end of the hold would commit the
        // new elements.
        ParamSys::rejectPendingChanges();
    }
    // Elements that survived a reject would leave the next resize with less to add, so the time
    // would no longer be that of a full fill.
    if (list->count() != 0)
        state.SkipWithError("the reject left elements behind");
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ListFillAndReject)->Unit(benchmark::kMillisecond);

void BM_ListRebuildFromXml(benchmark::State &state)
{
    BenchList *source = nullptr;
    {
        ParamLocker locker;
        source = new BenchList(benchRoot(), QStringLiteral("source"), 0, ParamList::NoLimit);
        source->resize(kElements, QString());
    }
    // Captured once, after the hold that filled the source has ended, so the loop times the
    // rebuild alone.
    const XmlSnapshot saved(source, XmlIdentity);
    for (auto _ : state) {
        BenchList *target = nullptr;
        {
            ParamLocker locker;
            target = new BenchList(benchRoot(), QStringLiteral("target"), 0, ParamList::NoLimit);
            // The target is still empty here, so the elements counted below come from the
            // snapshot. They commit together with the new list when the hold ends.
            saved.restoreInto(target);
        }
        if (target->count() != kElements)
            state.SkipWithError("the rebuilt list has the wrong length");
        state.PauseTiming();
        {
            ParamLocker locker;
            delete target;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ListRebuildFromXml)->Unit(benchmark::kMillisecond);

} // namespace
