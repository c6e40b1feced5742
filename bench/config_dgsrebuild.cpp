// The DGS curve of one beam computed again from the general diagram, which
// the evaluator keeps between calls, beside a plain loop that interpolates
// the same number of points between the same two rows of the diagram's
// table and turns them into amplitudes.
#include "support_interleaved.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "config/processing/dgscurve.h"
#include "config/processing/dgsnode.h"
#include "config/processing/generaldgstable.h"
#include "config/processing/processingresult.h"
#include "config/registeredtypes.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace ParamSys = hmi::param::ParamSys;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// Handed to timeAgainstBaseline with the two workloads; the benchmark library itself is held to
// one iteration at the registration below.
constexpr int kCalls = 200;

// Builds a tree with one probe and one beam scan, takes the curve from the scan's processing node
// and times its rebuild. The root is created and destroyed by hand, so each early return has to
// destroy it too.
void BM_DgsRebuild(benchmark::State &state)
{
    ParamSys::createRoot();
    DgsCurve *curve = nullptr;
    {
        // Held only while the tree is built: the block's end releases it, and the rebuilds run
        // without it.
        ParamLocker locker;
        createPreferences(ParamSys::rootNode(), QStringLiteral("prefs"));
        auto *file = new Param(ParamSys::rootNode(), QStringLiteral("file"));
        auto *configuration = new ConfigRoot(file, QStringLiteral("config"), QString());
        Param *probe = configuration->probes()->createElement(QStringLiteral("A"), ProbeConfig::typeName());
        probe->child(QStringLiteral("frequency"))->setValueFromVariant(5.0e6);
        probe->child(QStringLiteral("nearField"))->setValueFromVariant(5.0);
        Param *scan = configuration->scans()->append(BeamScan::typeName());
        // Both names must equal the one given to createElement above, for transmission and
        // reception refer to the probe by name.
        scan->child(QStringLiteral("probeNameTx"))->setValueFromVariant(QStringLiteral("A"));
        scan->child(QStringLiteral("probeNameRx"))->setValueFromVariant(QStringLiteral("A"));
        // A reference gain that puts the curve's gain within the scan's.
        if (auto *group = dynamic_cast<ProcessingConfigGroup *>(scan->child(QStringLiteral("dgsParams"))))
            group->ratio()->setValue(20.0);
        auto *node = dynamic_cast<DgsNode *>(scan->child(QStringLiteral("processingNodeE")));
        // A failed cast here or above leaves curve null, which the check below turns into a
        // skipped benchmark.
        curve = node ? dynamic_cast<DgsCurve *>(node->editableResult(0)->curve().data()) : nullptr;
    }
    if (!curve) {
        state.SkipWithError("the scan has no DGS curve");
        ParamSys::destroyRoot();
        return;
    }
    // This untimed rebuild gives the number of points for the plain loop; with 0 the loop would
    // have nothing to compute.
    const int points = curve->rebuild();
    if (points == 0) {
        state.SkipWithError("the DGS curve has no points");
        ParamSys::destroyRoot();
        return;
    }
    // The volatile write keeps the compiler from dropping the loop, whose sum nothing else reads.
    volatile double sink = 0.0;
    const auto loop = [&] {
        using namespace generaldgstable;
        double sum = 0.0;
        // The second bound keeps j inside the table's rows when the curve has more points than
        // they do.
        for (int j = 0; j < points && j < kPointCount; ++j) {
            // With row gains of 10 and 20 and a distance of 5, the gain is 10 + 3 + 0.1 = 13.1 dB,
            // and the next line adds 80 * 10^(-0.655), about 17.7.
            const double gain = kGains[8][j] + 0.3 * (kGains[9][j] - kGains[8][j]) + 0.02 * kDistances[j];
            sum += 80.0 * std::pow(10.0, -gain / 20.0);
        }
        sink = sum;
    };
    support_bench::timeAgainstBaseline(
        state, [&] { benchmark::DoNotOptimize(curve->rebuild()); }, loop, kCalls);
    state.counters["points"] = points;
    ParamSys::destroyRoot();
}

} // namespace

BENCHMARK(BM_DgsRebuild)->Iterations(1);
