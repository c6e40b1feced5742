/*
 * Shows the frames of one scan line side by side, with one line of values per frame, for view
 * types that fill in what lies across the scan axis. Every rebuild keeps the same order: mapping,
 * then the view type's layoutAcross, then scales and line tables, because the tables are built
 * from the mapping and the line count. The choice held in m_values is fixed at construction and
 * has to mean the same in the export, the render step and the tables. Mapping and tables change
 * under HViewLock, while parameters are read under ParamLocker. Failures while mapping or
 * following the culling are caught and end up as one log line.
 */
#include "views/types/hviewcursorline.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewgeometry.h"
#include "views/types/interfaceculling.h"
#include "views/types/linetables.h"
#include "views/types/siderange.h"

#include "document/filenode.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <stdexcept>

using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

HViewCursorLine::HViewCursorLine(int viewTypeId, const QString &fileKey, const QString &scanKey, bool cursorOption,
                                 const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
                                 const StageList &stages, FrameValues values)
    : HViewFamilyDelta(viewTypeId, fileKey, scanKey, false, cursorOption, firstAxis, secondAxis, dataSourceName, stages)
    , m_values(values)
{
    // The cast fits rebuildTables to the base's hook type; HViewEcho reaches it through
    // callMappingHook when its line count has changed.
    setMappingHook(static_cast<MappingOperation>(&HViewCursorLine::rebuildTables));
}

HViewCursorLine::~HViewCursorLine()
{
    // A derived view such as HViewEcho calls this in its own destructor first, while its overrides
    // still exist, so shutdown runs again here and has to bear a repeated call.
    shutdown();
}

QString HViewCursorLine::describeFailure(const char *what, const std::exception &error) const
{
    // One arg call with all four texts replaces the markers in a single pass, so a file key or an
    // error text that itself contains "%1" is left as it is.
    return tr("View %1 of file %2 %3: %4")
        .arg(viewKey(), fileKey(), QLatin1String(what), QString::fromLocal8Bit(error.what()));
}

void HViewCursorLine::scanAxisRange(float &start, float &end)
{
    dataMapping().valueRange(&start, &end);
}

void HViewCursorLine::rangeOfSide1(float &start, float &end)
{
    ::rangeOfSide(
        1, layoutMode(), start, end, [this](float &first, float &last) { scanAxisRange(first, last); },
        [this](float &first, float &last) { acrossRange(first, last); });
}

void HViewCursorLine::rangeOfSide2(float &start, float &end)
{
    ::rangeOfSide(
        2, layoutMode(), start, end, [this](float &first, float &last) { scanAxisRange(first, last); },
        [this](float &first, float &last) { acrossRange(first, last); });
}

int HViewCursorLine::valuesPerFrame()
{
    // Takes no lock itself; exportRequest calls it under the view lock so that the count fits the
    // data fetched beside it.
    return m_values == FrameValues::samples ? int(dataMapping().sampleCount) : geometry().lineCount;
}

QList<CursorMeasurements *> HViewCursorLine::masterPoints() const
{
    QList<CursorMeasurements *> points;
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    // The first null point ends the list, and a data source that is no LayerProperties gives an
    // empty one, so callers have to test for empty before they use first().
    for (int i = 0; layer && layer->point(i); ++i)
        points.append(layer->point(i));
    return points;
}

QList<DataDimension> HViewCursorLine::dimensionsOf(std::initializer_list<int> kinds) const
{
    QList<DataDimension> records;
    const QString path = dataSourcePath();
    for (const int kind : kinds) {
        DataDimension record;
        record.shown = false;
        record.axisKind = kind;
        record.fileKey = fileKey();
        record.dataSourcePath = path;
        records.append(record);
    }
    return records;
}

void HViewCursorLine::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    // Cleared before the early return below, so that a master without points selects no frames
    // instead of leaving older keys in place.
    selection.keys.clear();
    const DataMapping &mapping = dataMapping();
    ParamLocker locker;
    const QList<CursorMeasurements *> points = masterPoints();
    if (points.isEmpty())
        return;
    // The scan line that the master's first point lies on.
    const qint64 line = points.first()->indexStep()->variantValue().toInt();
    const qint64 firstFrame = line * mapping.positionCount + mapping.firstFrameIndex;
    selection.keys.reserve(int(mapping.frameCount));
    for (quint32 i = 0; i < mapping.frameCount; ++i)
        selection.keys.append(quint32(firstFrame + i));
}

void HViewCursorLine::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    // A mapping without frames still asks for room for one; 300 frames ask for 300.
    request.capacity = std::max(1, int(dataMapping().frameCount));
}

void HViewCursorLine::renderPass1(RenderState *state)
{
    // Copied so that the step captures no pointer to the view: it may run off the GUI thread and
    // gets its mapping and geometry as arguments.
    const FrameValues values = m_values;
    state->renderList.append([values](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::FrameList)
            return;
        ImageStepRecord record;
        record.samplesPerBeam = values == FrameValues::samples ? int(mapping.sampleCount) : shape.lineCount;
        const void *output = nullptr;
        int outputCount = 0;
        blocksToImageStep(mapping, &shape, &input.frames, input.frames.size(), &output, &outputCount, record);
    });
}

void HViewCursorLine::postConstructHook()
{
    // Done here and not in the constructor because subscribeCursorLineParameters is virtual:
    // called from there, it would not reach HViewEcho's override, which binds the follower.
    ParamLocker locker;
    subscribeCursorLineParameters();
}

void HViewCursorLine::postConstructSlot1()
{
    refreshCulling();
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewCursorLine::resizeContentHook()
{
    refreshShownFrames();
    // Has to precede the tables, since HViewEcho updates here the line count that buildLineTables
    // works from.
    layoutAcross();
    rebuildTables();
}

void HViewCursorLine::updateView()
{
    requestRender();
}

void HViewCursorLine::rebuildTables()
{
    // rebuildDataMapping already holds this lock when it calls here, so the lock must allow
    // nesting on one thread.
    HViewLock lock(this);
    updateRenderScales();
    clearPixelIndexBuffer();
    // A frame's samples are read by the standard extents, its lines by the
    // geometry's line count.
    buildLineTables(dataMapping(), geometry(),
                    m_values == FrameValues::samples ? LineTableCount::Samples : LineTableCount::ValuesPerLine);
}

void HViewCursorLine::updateRenderScales()
{
    dataMapping().setFrameScales(geometry());
}

void HViewCursorLine::rebuildDataMapping()
{
    // Held over all three steps, so that nobody who takes the same lock meets a new mapping with
    // old tables. If setupDataMapping throws, the layout and the tables are skipped.
    HViewLock lock(this);
    try {
        setupDataMapping();
        layoutAcross();
        rebuildTables();
    } catch (const std::exception &error) {
        logError(describeFailure("did not set its mapping up", error));
    }
}

ViewDataExport HViewCursorLine::exportRequest(ViewDataExport::Role role)
{
    ViewDataExport request;
    request.role = role;
    request.mode = ViewDataExport::FrameLinesMode;
    request.parent = widget();
    {
        // Data and counts are taken under one lock so that they describe the same picture; it is
        // released before the parameter lock is taken below.
        HViewLock lock(this);
        request.data = renderData();
        // Each frame is exported as a single line: a C-scan laid out with 64 lines gives 1 line of
        // 64 values per frame.
        request.lineCount = 1;
        request.valuesPerLine = valuesPerFrame();
    }
    request.scanKey = scanKey();
    ParamLocker locker;
    request.referenceUnset = isReferenceLeafUnset(*viewParams()->referenceCursor());
    return request;
}

bool HViewCursorLine::exportToCsv(const QString &path)
{
    return exportRequest(csvExportRole()).exportTo(path);
}

void HViewCursorLine::refreshDisplaySettings()
{
    HViewFamilyDelta::refreshDisplaySettings();
    refreshCulling();
}

void HViewCursorLine::subscribeCursorLineParameters()
{
    subscribeScanAxisParameters();
    // The slot is bound by its name as text, so renaming it fails only at run time.
    changeFlag(dataMappingFlag)->connectAffected(this, SLOT(resetAndRelayout()));
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    changeFlag(displaySettingsFlag)->watch(scan->scanParameters()->iftActive());
}

hmi::param::Param *HViewCursorLine::sourceView() const
{
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    DataViewParams *view = layer ? layer->sourceView() : nullptr;
    // Throwing spares both callers a null test, as their catch blocks log the text. What is
    // returned is a DataViewParams, which is what makes their static_cast valid.
    if (!view)
        throw std::runtime_error(tr("its master lies on no view").toStdString());
    return view;
}

void HViewCursorLine::copySourceCulling()
{
    try {
        ParamLocker locker;
        auto *source = static_cast<DataViewParams *>(sourceView());
        copyInterfaceCulling(*source->options(), *viewParams()->options());
    } catch (const std::exception &error) {
        logError(describeFailure("did not take the interface culling of its source", error));
    }
}

void HViewCursorLine::watchSourceCulling()
{
    try {
        auto *source = static_cast<DataViewParams *>(sourceView());
        // Without this watch, a change of the source's culling would reach this view only when
        // something else refreshed its display settings.
        changeFlag(displaySettingsFlag)->watch(source->options()->child(QLatin1String(keys::iftCulling)));
    } catch (const std::exception &error) {
        logError(describeFailure("does not follow the interface culling of its source", error));
    }
}
