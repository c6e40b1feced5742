// One repaint's position-to-pixel conversions: 61 cursors of four points
// each through the layer-range strategy of the scan views, each conversion
// taking the parameter lock and reading the data-source layer once. No
// baseline: the figure is the time a repaint spends converting.
#include "views/framework/datamapping.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/preferences.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"

#include "benchsize.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QScopedPointer>

namespace {

constexpr int cursors = 61;
constexpr int pointsPerCursor = 4;

void BM_RepaintPositionToPixel(benchmark::State &state)
{
    // QCoreApplication keeps references to argc and argv, so they are static to outlive it. The
    // application is made only if there is none yet, as a process may have just one.
    static int argc = 1;
    static char name[] = "views_bench";
    static char *argv[] = {name, nullptr};
    QScopedPointer<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.reset(new QCoreApplication(argc, argv));
    using hmi::param::ParamLocker;
    // The library may call this function several times while it looks for an iteration count, so
    // the tree is built here and torn down in reverse order at the end.
    hmi::param::ParamSys::createRoot();
    createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
    createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
    DataMapping mapping;
    ScaleRecord record;
    ViewGeometry geometry;
    {
        // Held for the whole set-up and released with this scope, so the timed conversions take
        // the lock afresh.
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        auto *scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
        auto *view = static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
        view->setScanKey(scan->objectName());
        view->setScan(scan);
        hmi::param::ParamList *layers = file->liveDataSource()->cursors();
        // The new layer is added between the snapshot and the commit of the list's structure; its
        // name is used to target the master cursor only after that.
        layers->takeSnapshot();
        auto *layer = new LayerProperties(layers, QStringLiteral("source"), -1, 0, AxisPair(), view->objectName());
        layers->commitStructure();
        view->masterCursor()->setTargetName(layer->objectName());
        // The four points must exist before their coordinates are set. Their third coordinates run
        // 5, 9, 13, 17.
        layer->pointCount()->resize(4);
        for (int i = 0; i < 4; ++i)
            layer->point(i)->setCoordinates(2.0 + 3 * i, 0.0, 5.0 + 4 * i);
        hmi::param::ParamSys::commitOrRejectPending();
        mapping.resetToDefaults(file->objectName(), scan->objectName(), view->objectName());
    }
    geometry.scale = &record;
    geometry.width = bench_size::pick(1000, 50);
    geometry.height = bench_size::pick(800, 40);
    record.pixelScale.pixelsPerLine = 2.0f;
    QVector<LayerPointPlace> points(cursors * pointsPerCursor);
    for (int i = 0; i < points.size(); ++i) {
        points[i].lineIndex = i;
        // Spreads the 244 points over the layer's third coordinates, from 5 up to just below 17:
        // point 61 is at 8 and the last at about 16.95.
        points[i].third = 5.0 + 12.0 * i / points.size();
    }
    for (auto _ : state) {
        // One iteration converts the full set, so the reported time is for 244 conversions; divide
        // by the points counter for a single one.
        for (const LayerPointPlace &point : points) {
            int x = 0;
            int y = 0;
            mapping.scanValueToPixel(point, geometry, &x, &y);
            benchmark::DoNotOptimize(x + y);
        }
    }
    state.counters["points"] = points.size();
    destroyFileList();
    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
}
BENCHMARK(BM_RepaintPositionToPixel)->Unit(benchmark::kMicrosecond);

} // namespace
