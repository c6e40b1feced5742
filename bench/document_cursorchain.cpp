// A drag step of the leader of 16 cursors linked along the scan axis: one
// transaction from the leader's setter until every follower holds the value
// and the transaction has committed, beside 16 unlinked cursors of the same
// file set one by one in one transaction.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkedparamvalues.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "document_benchfiles.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kChainLength = 16;
constexpr int kCartesianKind = 1;
// The scan axis that the cursors move along: 0 to 100 mm in steps of 0.5.
constexpr double kAxisStep = 0.5;
constexpr double kAxisLength = 100.0;

void shapeScanAxis(ConfigRoot &config)
{
    config.inspection()->encodedAxisReference()->setValueFromVariant(1);
    EncodersConfig *encoders = config.encoders();
    encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
    EncoderAxisConfig *axis = encoders->scanAxis();
    axis->start()->setValue(0.0);
    axis->step()->setValue(kAxisStep);
    axis->distance()->setValue(kAxisLength);
}

// The scan positions of the first points of new cartesian cursors on a view
// of the file's first scan.
std::vector<ScanPositionReading *> addCursors(FileNode &file, const QString &prefix, int count)
{
    hmi::param::ParamList *list = file.liveDataSource()->cursors();
    std::vector<ScanPositionReading *> positions;
    for (int i = 0; i < count; ++i) {
        list->takeSnapshot();
        auto *layer = new LayerProperties(list, prefix + QString::number(i), -1, kCartesianKind, AxisPair(false),
                                          QStringLiteral("view1"));
        list->commitStructure();
        layer->pointCount()->resize(1);
        positions.push_back(layer->point(0)->scanPosition());
    }
    return positions;
}

bool allHold(const std::vector<ScanPositionReading *> &positions, double value)
{
    hmi::param::ParamLocker locker;
    for (const ScanPositionReading *position : positions) {
        if (position->value() != value)
            return false;
    }
    return true;
}

void BM_DragStepOfALeaderOf16LinkedCursorsBesideSettingThemDirectly(benchmark::State &state)
{
    BenchFiles::get();
    FileNode *file = nullptr;
    std::vector<ScanPositionReading *> chain;
    std::vector<ScanPositionReading *> unlinked;
    {
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        shapeScanAxis(*file->configRoot());
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(file->configRoot()->scans()->childListOf().value(0));
        chain = addCursors(*file, QStringLiteral("linked"), kChainLength);
        unlinked = addCursors(*file, QStringLiteral("unlinked"), kChainLength);
        for (int i = 1; i < kChainLength; ++i)
            linkDoubleParamValues(*chain[std::size_t(i)], *chain.front());
    }
    // Small steps to and fro, as a drag moves.
    double leaderValue = 0.0;
    double directValue = 0.0;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            hmi::param::ParamLocker locker;
            leaderValue = leaderValue > kAxisStep ? kAxisStep : 2 * kAxisStep;
            chain.front()->setValue(leaderValue);
        },
        [&] {
            hmi::param::ParamLocker locker;
            directValue = directValue > kAxisStep ? kAxisStep : 2 * kAxisStep;
            for (ScanPositionReading *position : unlinked)
                position->setValue(directValue);
        },
        bench_size::pick(2000, 2));
    if (!allHold(chain, leaderValue) || !allHold(unlinked, directValue))
        state.SkipWithError("a cursor did not take the value");
    hmi::param::ParamLocker locker;
    fileList()->remove(file);
}
BENCHMARK(BM_DragStepOfALeaderOf16LinkedCursorsBesideSettingThemDirectly)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
