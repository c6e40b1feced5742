/*
 * Draws a top view in which each frame gives a line of values across the master's x range,
 * coloured by strength or, with the mode flag set, by depth. The master's corner points supply the
 * x range, the scan line and the threshold. A resize fits the line step to the pixels and then
 * rebuilds the tables; for the data, one method selects the frame keys, another loads the decoder,
 * and renderPass1 appends the colouring step. Methods that read the master or the source view
 * catch exceptions and log them, so an inconsistent configuration costs a picture or a watch, not
 * the view.
 */
#include "views/types/hviewgolf.h"
#include "views/types/hitrecords.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewgeometry.h"
#include "views/types/changeflaglowering.h"
#include "views/types/interfaceculling.h"
#include "views/types/linetables.h"
#include "views/types/siderange.h"
#include "views/types/topviewlinestage.h"
#include "views/types/viewdataexport.h"

#include "document/filenode.h"
#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace {

// The master's corners that the x range and the watches read.
constexpr int rangePoints = 3;
// The watches read corner index 3, so four points must exist.
constexpr int cornerPoints = 4;

// The cast is unchecked: the reading passed in must be a Leaf.
double valueOf(hmi::param::Param *reading)
{
    // A computed reading is brought up to date by its read.
    return static_cast<Leaf *>(reading)->variantValue().toDouble();
}

QString errorText(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace

HViewGolf::HViewGolf(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyDelta(typeId, fileKey, scanKey, false, false, Axis(SecondYAxisKind), Axis(XAxisKind), dataSourceName,
                       stages())
{
    setMappingHook(static_cast<MappingOperation>(&HViewGolf::rebuildTables));
}

HViewGolf::~HViewGolf()
{
    shutdown();
}

// Static because the constructor hands the list to its base before this class's own part of the
// object exists.
const HView::StageList &HViewGolf::stages()
{
    static const HViewStage<TopViewLineStage, LineStageKind> lines;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&lines, &frames};
    return list;
}

void HViewGolf::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    mirroredPixelOfPoint(point, x, y, [this](const LayerPointPlace &place, int *px, int *py) {
        dataMapping().geometryValueToPixel(place, geometry(), px, py);
    });
}

QList<DataDimension> HViewGolf::dataDimensions() const
{
    return hitRecords(*this, {AmplitudeAxisKind, SecondXAxisKind});
}

// Collects points 0, 1, 2 and so on up to the first null, so a point's place in the list is its
// corner number. The list is empty when the data source is not a layer, and callers must check its
// size before they index it.
QList<CursorMeasurements *> HViewGolf::masterPoints() const
{
    QList<CursorMeasurements *> points;
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    for (int i = 0; layer && layer->point(i); ++i)
        points.append(layer->point(i));
    return points;
}

void HViewGolf::scanAxisRange(float &start, float &end)
{
    const DataMapping &mapping = dataMapping();
    // With two encoded axes and axisFlag 0 the scan axis range is taken as time; in every other
    // case it is the mapping's own value range.
    if (mapping.encodedAxisCount == 2 && mapping.axisFlag == 0)
        mapping.sampleRangeToTime(&start, &end, geometry());
    else
        mapping.valueRange(&start, &end);
}

bool HViewGolf::masterRange(float &start, float &end)
{
    try {
        ParamLocker locker;
        const QList<CursorMeasurements *> points = masterPoints();
        // A layout may name a layer of fewer corners as the master.
        if (points.size() < rangePoints) {
            logError(tr("Top view %1 of file %2 has no x range: its master has %3 points")
                         .arg(viewKey(), fileKey())
                         .arg(points.size()));
            return false;
        }
        // The ends are taken in corner order, not sorted, so start may be greater than end;
        // layoutLines therefore uses the absolute distance.
        start = float(valueOf(points.at(0)->dataCoordinates()->first()));
        end = float(valueOf(points.at(2)->dataCoordinates()->first()));
        return true;
    } catch (const std::exception &error) {
        logError(tr("Top view %1 of file %2 has no x range: %3").arg(viewKey(), fileKey(), errorText(error)));
        return false;
    }
}

// Both side methods pass the same two callbacks in the same order, and only the side number
// differs; the free function picks one by that number and the layout mode. The leading colons are
// needed to reach it outside this class.
void HViewGolf::rangeOfSide1(float &start, float &end)
{
    ::rangeOfSide(
        1, layoutMode(), start, end, [this](float &first, float &last) { scanAxisRange(first, last); },
        [this](float &first, float &last) { masterRange(first, last); });
}

void HViewGolf::rangeOfSide2(float &start, float &end)
{
    ::rangeOfSide(
        2, layoutMode(), start, end, [this](float &first, float &last) { scanAxisRange(first, last); },
        [this](float &first, float &last) { masterRange(first, last); });
}

void HViewGolf::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    // Cleared before the early return, so that a master without points leaves no keys of an
    // earlier selection.
    selection.keys.clear();
    double indexPosition = 0.0;
    double scanPosition = 0.0;
    const DataMapping &mapping = dataMapping();
    {
        ParamLocker locker;
        const QList<CursorMeasurements *> points = masterPoints();
        if (points.isEmpty())
            return;
        CursorMeasurements *first = points.first();
        const qint64 line = first->indexStep()->variantValue().toInt();
        const qint64 firstFrame = line * mapping.positionCount + mapping.firstFrameIndex;
        selection.keys.reserve(int(mapping.frameCount));
        for (quint32 i = 0; i < mapping.frameCount; ++i)
            selection.keys.append(quint32(firstFrame + i));
        // Without an encoded axis the keys are already complete and no hit test is made.
        if (mapping.encodedAxisCount < 1)
            return;
        indexPosition = first->indexPosition()->variantValue().toDouble();
        scanPosition = first->scanPosition()->variantValue().toDouble();
    }
    // Works on the copied positions, since the parameter lock ended with the block above.
    hitTest(indexPosition, scanPosition, 0.0);
}

void HViewGolf::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    // Reset before loading, so that a failed load cannot leave the depths of an earlier scan in
    // use.
    m_depths = TopViewDepths();
    try {
        loadFrameData(decoder);
        // This shares the try with the load: if taking the depths throws, the pixel sources are
        // cleared even though the load succeeded.
        if (modeFlag())
            takeDepths();
    } catch (const std::exception &error) {
        // The picture then shows no data until the master is consistent.
        decoder.pixelSources.clear();
        logError(tr("Top view %1 of file %2 has no frame data: %3").arg(viewKey(), fileKey(), errorText(error)));
    }
}

void HViewGolf::takeDepths()
{
    // The view lock comes before the parameter lock, the order rebuildDataMapping also follows
    // when it calls takeThreshold. Keep it so: two threads that take the same two locks in
    // opposite orders can block each other for good.
    HViewLock lock(this);
    ParamLocker locker;
    const SourceScan source(*fileNode()->configRoot()->scans()->typedChild(scanKey()));
    // The line sample map has set the master's depth range.
    m_depths = TopViewDepths(source.geometryTableProfile(), source.sampleCount(), geometry().rangeOrigin,
                             geometry().rangeExtent);
}

void HViewGolf::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    // A mapping without frames still asks for room for one.
    request.capacity = std::max(1, int(dataMapping().frameCount));
}

void HViewGolf::renderPass1(RenderState *state)
{
    // The mode flag shows where each line's strongest sample lies, within
    // the master's depth range; else how strong it is.
    if (modeFlag()) {
        // The closure reads m_depths when it runs, so it uses the depths last taken by
        // fillFrameDecoder; the view must outlive the list. The mode flag, in contrast, is fixed
        // when the list is built.
        state->renderList.append([this](DataMapping &, ViewGeometry &shape, const RenderInput &input) {
            if (input.kind == RenderInput::FrameList)
                m_depths.colourImage(&shape, input.frames, shape.lineCount);
        });
        return;
    }
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::FrameList)
            return;
        // Each frame's block holds one value per line of the picture.
        ImageStepRecord record;
        // The record is new on each run, so nothing carries over between renderings, and the line
        // count is that of the layout in force at that moment.
        record.samplesPerBeam = shape.lineCount;
        const void *output = nullptr;
        int outputCount = 0;
        blocksToImageStep(mapping, &shape, &input.frames, input.frames.size(), &output, &outputCount, record);
    });
}

bool HViewGolf::exportToCsv(const QString &path)
{
    ViewDataExport request;
    request.role = csvExportRole();
    request.mode = ViewDataExport::PlainMode;
    request.parent = widget();
    {
        // The lock covers both the data and the line count, so the two match; it ends before
        // exportTo, so the view is not locked during the export.
        HViewLock lock(this);
        // One line a frame, a value a line of the master's x range.
        request.data = renderData();
        request.lineCount = 1;
        request.valuesPerLine = geometry().lineCount;
    }
    request.scanKey = scanKey();
    return request.exportTo(path);
}

void HViewGolf::postConstructHook()
{
    fitOwnSourceBox();
    subscribeTopViewParameters();
}

void HViewGolf::postConstructSlot1()
{
    refreshCulling();
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewGolf::resizeContentHook()
{
    refreshShownFrames();
    // The line step and count must be set before the tables are built from the geometry, or the
    // tables would belong to the previous size.
    layoutLines();
    rebuildTables();
    try {
        // Has its own try because the new layout stands without it: on a throw the geometry keeps
        // its last threshold.
        takeThreshold();
    } catch (const std::exception &error) {
        logError(tr("Top view %1 of file %2 has no threshold: %3").arg(viewKey(), fileKey(), errorText(error)));
    }
}

void HViewGolf::updateView()
{
    requestRender();
}

void HViewGolf::layoutLines()
{
    float x0 = 0.0f;
    float x2 = 0.0f;
    // Without a range the previous line step and count stay in force.
    if (!masterRange(x0, x2))
        return;
    ViewGeometry &shape = geometry();
    // The size across the scan axis sets the step: an x range from -20 to 60 on 400 pixels gives
    // 80 / 400 = 0.2 a line. A canvas of no size is taken as one pixel, which avoids a division by
    // zero.
    const int across = isHorizontalLayout() ? shape.height : shape.width;
    // One line per pixel across the scan axis.
    setLineStep(std::fabs(double(x2) - double(x0)) / std::max(1, across), 0);
    // The count is taken last because it has to follow the step just set.
    updateLineCount();
}

void HViewGolf::rebuildTables()
{
    // This lock nests: rebuildDataMapping already holds it when it calls this method.
    HViewLock lock(this);
    dataMapping().setFrameScales(geometry());
    clearPixelIndexBuffer();
    buildLineTables(dataMapping(), geometry(), LineTableCount::ValuesPerLine);
}

void HViewGolf::takeThreshold()
{
    ParamLocker locker;
    const QList<CursorMeasurements *> points = masterPoints();
    // A master without points leaves the last threshold in place.
    if (points.isEmpty())
        return;
    const double amplitude = points.first()->amplitude()->variantValue().toDouble();
    // Halves go up, as qRound rounds them.
    const double level = std::floor(amplitude * thresholdPercent * thresholdFullScale + 0.5);
    // A level of 40000 becomes 32767 and one of -40000 becomes -32768. NaN and infinity give 0;
    // they are tested first because clamp does not stop NaN, and converting that to an integer is
    // undefined.
    geometry().amplitudeThreshold = std::isfinite(level)
        ? qint16(
            std::clamp(level, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())))
        : qint16(0);
}

void HViewGolf::rebuildDataMapping()
{
    HViewLock lock(this);
    // The order matters: a throw while the mapping is set up skips the tables and the threshold,
    // so neither is derived from a mapping that is only partly set.
    try {
        setupDataMapping();
        rebuildTables();
        takeThreshold();
    } catch (const std::exception &error) {
        logError(
            tr("Top view %1 of file %2 did not set its mapping up: %3").arg(viewKey(), fileKey(), errorText(error)));
    }
}

void HViewGolf::displaySettingsChanged()
{
    // Lowered before the copy, so that a change flagged while the copy runs is not wiped out
    // afterwards.
    lowerChangeFlag(*this, displaySettingsFlag);
    refreshCulling();
    update();
}

// Never returns null: a master that is no layer, or a layer on no view, throws instead. Callers
// can use the result unchecked but must be ready to catch, as both callers here are.
hmi::param::Param *HViewGolf::sourceView() const
{
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    DataViewParams *view = layer ? layer->sourceView() : nullptr;
    if (!view)
        throw std::runtime_error(tr("the master of top view %1 lies on no view").arg(viewKey()).toStdString());
    return view;
}

void HViewGolf::refreshCulling()
{
    try {
        ParamLocker locker;
        // A missing source view throws here, before the copy, so this view's own culling then
        // stays as it was.
        auto *source = static_cast<DataViewParams *>(sourceView());
        copyInterfaceCulling(*source->options(), *viewParams()->options());
    } catch (const std::exception &error) {
        logError(tr("Top view %1 of file %2 did not take the interface culling of its source: %3")
                     .arg(viewKey(), fileKey(), errorText(error)));
    }
}

void HViewGolf::subscribeTopViewParameters()
{
    ParamLocker locker;
    subscribeScanAxisParameters();
    // The master's corners and amplitude lay the picture out anew; the
    // culling of the source view is copied.
    changeFlag(dataMappingFlag)->connectAffected(this, SLOT(resetAndRelayout()));
    // Both slots are connected before the try, so they stay connected even if some of the watches
    // below cannot be set.
    changeFlag(displaySettingsFlag)->connectAffected(this, SLOT(displaySettingsChanged()));
    // A throw skips every watch after it. The scan and the source view come first, so a master
    // with too few corners still leaves their changes watched.
    try {
        hmi::param::Param *settings = changeFlag(displaySettingsFlag);
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        settings->watch(scan->scanParameters()->iftActive());
        auto *source = static_cast<DataViewParams *>(sourceView());
        settings->watch(source->options()->child(QLatin1String(keys::iftCulling)));
        const QList<CursorMeasurements *> points = masterPoints();
        if (points.size() < cornerPoints)
            throw std::runtime_error(
                tr("its master has %1 of its %2 corners").arg(points.size()).arg(cornerPoints).toStdString());
        hmi::param::Param *mapping = changeFlag(dataMappingFlag);
        for (const int corner : {0, 3}) {
            mapping->watch(points.at(corner)->dataCoordinates()->first());
            mapping->watch(points.at(corner)->dataCoordinates()->third());
        }
        // takeThreshold reads this same amplitude, so a change of it has to trigger a new layout
        // for the threshold to follow.
        mapping->watch(points.at(0)->amplitude());
    } catch (const std::exception &error) {
        logError(tr("Top view %1 of file %2 watches its scan and master only in part: %3")
                     .arg(viewKey(), fileKey(), errorText(error)));
    }
}
