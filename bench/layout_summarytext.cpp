// The summary text of a configuration of 12 probes and 32 scans, composed as
// its pane composes it at a paint, beside a loop that appends as many rows
// built with QString::arg from fixed texts and escapes them: again with
// nothing committed since (the pane keeps the problem lines; also beside the
// composition that keeps none), and after a commit of a value of the
// configuration, which drops them.
#include "bench/benchsize.h"
#include "bench/gui_benchapplication.h"
#include "bench/support_interleaved.h"

#include "layout/summary/composesummary.h"
#include "layout/summary/summaryproblemcache.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "support/productprofile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace summary_text_bench {

constexpr int kProbes = 12;
constexpr int kScans = 32;

QString escapedRows(int rows)
{
    QString text;
    for (int row = 0; row < rows; ++row) {
        text += QStringLiteral("<p style=\"margin-left:12px\">%1&nbsp;%2</p>")
                    .arg(QChar(0x251C),
                         QStringLiteral("Probe %1: %2 elements, %3")
                             .arg(QString::number(row), QStringLiteral("32"), QStringLiteral("5000000.00 Hz"))
                             .toHtmlEscaped());
    }
    return text;
}

// Times the composition of a pane's summary; settle runs before each timed
// round.
void timeSummary(benchmark::State &state, bool commitFirst)
{
    gui_bench::ensureWidgetApplication();
    // A product whose instrument takes the probes and the scans.
    QTemporaryDir folder;
    setProductProfileFolder(folder.path());
    QFile profile(productProfilePath(currentProductId()));
    profile.open(QIODevice::WriteOnly);
    profile.write("advanced=1\nmaxProbes=12\nmaxPhasedArrayProbes=12\nmaxScanCount=32\nmaxArrayScanCount=32\n");
    profile.close();
    hmi::param::ParamSys::createRoot();
    createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
    createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
    FileNode *file = nullptr;
    {
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ConfigRoot *config = file->configRoot();
        const QString types[] = {BeamScan::typeName(), SecondaryTfmScan::typeName(), TfmScan::typeName(),
                                 FmcScan::typeName()};
        for (int i = config->probes()->count(); i < kProbes; ++i)
            config->probes()->append(QString());
        for (int i = config->scans()->count(); i < kScans; ++i)
            config->scans()->append(types[i % 4]);
    }
    {
        hmi::param::ParamLocker locker;
        if (file->configRoot()->probes()->count() != kProbes || file->configRoot()->scans()->count() != kScans) {
            state.SkipWithError("the configuration does not hold the 12 probes and 32 scans");
            return;
        }
    }
    const int rows = composeSummary(file).count(QStringLiteral("<p "));
    SummaryProblemCache problems;
    const auto compose = [&] { benchmark::DoNotOptimize(composeSummary(file, &problems)); };
    const auto baseline = [&] { benchmark::DoNotOptimize(escapedRows(rows)); };
    if (commitFirst) {
        // One composition a round, each after its own commit.
        int commits = 0;
        const auto commit = [&] {
            hmi::param::ParamLocker locker;
            file->configRoot()->inspection()->operatorName()->setValueFromVariant(QString::number(++commits));
        };
        support_bench::timeAgainstBaseline(state, compose, baseline, 1, commit);
        if (!composeSummary(file, &problems).contains(QStringLiteral("Operator: %1").arg(commits)))
            state.SkipWithError("the summary does not show the committed operator");
    } else {
        // Beside the composition that keeps nothing, which the pane made before.
        support_bench::timeAgainstBaselines(
            state, compose,
            {{"baseline", baseline}, {"unkept", [&] { benchmark::DoNotOptimize(composeSummary(file)); }}},
            bench_size::pick(20, 1));
    }
    state.counters["rows"] = rows;
    {
        hmi::param::ParamLocker locker;
        fileList()->remove(file);
    }
    destroyFileList();
    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
}

void BM_SummaryOf12ProbesAnd32ScansBesideEscapedRows(benchmark::State &state)
{
    timeSummary(state, false);
}

void BM_SummaryOf12ProbesAnd32ScansAfterACommitBesideEscapedRows(benchmark::State &state)
{
    timeSummary(state, true);
}

BENCHMARK(BM_SummaryOf12ProbesAnd32ScansBesideEscapedRows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryOf12ProbesAnd32ScansAfterACommitBesideEscapedRows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace summary_text_bench
