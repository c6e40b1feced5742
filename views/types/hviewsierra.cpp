/*
 * Draws one whole scan line as a depth picture and lays the straightening and removal bands over
 * it. The selection names every frame of the line, the decoder set-up fills the window and stores
 * the bands as polygons in the view geometry, and the two render passes then colour the shown
 * frames and fill those polygons. Zooming and panning only move the window that the first pass
 * cuts out of the frames. Scan settings are read under the parameter lock, mapping and tables are
 * rebuilt under the view lock, and a watched setting that changes leads to straighteningChanged.
 */
#include "views/types/hviewsierra.h"

#include "config/layers/axiskindid.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/types/changeflaglowering.h"
#include "views/types/datamappingsetup.h"
#include "views/types/hitrecords.h"
#include "views/types/linetables.h"
#include "views/types/scandepthmap.h"
#include "views/types/siderange.h"
#include "views/types/tofdstraightening.h"

#include "document/filenode.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/tofdscanconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

using hmi::param::ParamLocker;

namespace hviewsierradetail {

// The scan member that holds the samples of one beam.
const char kSamplesPerBeamKey[] = "amplitudesPerBeamPulser";

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewsierradetail

HViewSierra::HViewSierra(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyDelta(typeId, fileKey, scanKey, false, true, Axis(SecondYAxisKind), Axis(ZAxisKind), dataSourceName,
                       stages())
{
    // Whatever runs the mapping hook ends up in rebuildTables. The cast changes the pointer's type
    // only, so it may be called on an HViewSierra and nothing else.
    setMappingHook(static_cast<MappingOperation>(&HViewSierra::rebuildTables));
}

HViewSierra::~HViewSierra()
{
    // Has to happen in this body, while virtual calls still reach this class.
    shutdown();
}

const HView::StageList &HViewSierra::stages()
{
    // Static because the list keeps their addresses; one set serves all views of this type.
    static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&decoder, &frames};
    return list;
}

QList<DataDimension> HViewSierra::dataDimensions() const
{
    return hitRecords(*this, {SecondXAxisKind});
}

CursorMeasurements *HViewSierra::firstPoint() const
{
    // The cast gives null both for a missing node and for one that is no layer, so callers have
    // one null test to make.
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    return layer ? layer->point(0) : nullptr;
}

const TofdScanConfig *HViewSierra::tofdScan()
{
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    const auto *tofd = dynamic_cast<const TofdScanConfig *>(scan->scanParameters());
    // postConstructHook and fillFrameDecoder both come through here and share the flag, so
    // whichever is first logs the error and the other stays quiet.
    if (!tofd && !m_wrongScanLogged) {
        m_wrongScanLogged = true;
        logError(tr("View %1 of file %2 shows scan %3 without straightening: it is no time-of-flight diffraction scan")
                     .arg(viewKey(), fileKey(), scanKey()));
    }
    return tofd;
}

void HViewSierra::depthRange(float &start, float &end)
{
    scandepthmap::depthRange(*this, depthSpan, start, end);
}

// The scan side takes its range from the data mapping and the depth side from the depth map; the
// helper chooses between them by side number and layout mode. rangeOfSide2 must stay the same but
// for that number.
void HViewSierra::rangeOfSide1(float &start, float &end)
{
    ::rangeOfSide(
        1, layoutMode(), start, end, [this](float &first, float &last) { dataMapping().valueRange(&first, &last); },
        [this](float &first, float &last) { depthRange(first, last); });
}

void HViewSierra::rangeOfSide2(float &start, float &end)
{
    ::rangeOfSide(
        2, layoutMode(), start, end, [this](float &first, float &last) { dataMapping().valueRange(&first, &last); },
        [this](float &first, float &last) { depthRange(first, last); });
}

void HViewSierra::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    // Both values are read under one lock, so they fit each other, and the lock is gone again
    // before the point is placed.
    double pixelsPerFrame = 0.0;
    double firstFrame = 0.0;
    {
        HViewLock lock(this);
        pixelsPerFrame = renderSettings().pixelScale.pixelsPerLine;
        firstFrame = dataMapping().firstFrameIndex;
    }
    scandepthmap::pointPixel(*this, point, firstFrame, pixelsPerFrame, x, y);
}

QString HViewSierra::addHyperbolicCursor(int layerId)
{
    return cursorManager().addCursor(HyperbolicLayerKind, layerId);
}

void HViewSierra::frameRange(int &first, int &shown, int &perLine) const
{
    // dataMapping() cannot be called on a const view, hence the cast; the mapping is bound to a
    // const reference and only read.
    const DataMapping &mapping = const_cast<HViewSierra *>(this)->dataMapping();
    first = mapping.firstFrameIndex;
    shown = int(mapping.frameCount);
    perLine = int(mapping.positionCount);
}

void HViewSierra::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    // Cleared before the first return, so a view without a first point selects no frames instead
    // of keeping earlier keys.
    selection.keys.clear();
    const qint64 perLine = dataMapping().positionCount;
    ParamLocker locker;
    CursorMeasurements *first = firstPoint();
    if (!first)
        return;
    // The whole line, not only the shown window: a zoom or a pan draws
    // from what was read.
    const qint64 start = qint64(first->indexStep()->variantValue().toInt()) * perLine;
    selection.keys.reserve(int(perLine));
    // With index step 3 and 200 frames a line, the keys are 600 to 799. A negative step gives
    // none: at -1 the line would end at 0, where the loop starts.
    for (qint64 key = std::max<qint64>(start, 0); key < start + perLine; ++key) {
        // Keys have 32 bits, so the line is cut at their limit; a larger value would wrap round
        // and name a frame from the start of the scan.
        if (key > std::numeric_limits<quint32>::max())
            break;
        selection.keys.append(quint32(key));
    }
}

// Runs in three parts that fail separately: the frame data, the reset of window and bands, and the
// straightening. An error in one of the try blocks is logged and not passed on to the caller.
void HViewSierra::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    try {
        loadFrameData(decoder);
    } catch (const std::exception &error) {
        logError(
            tr("View %1 of file %2 has no frame data: %3").arg(viewKey(), fileKey(), hviewsierradetail::whatOf(error)));
    }
    ViewGeometry &shape = geometry();
    // Old bands and window go before the scan is looked at, because the return for another scan
    // kind and an exception would otherwise leave those of the previous pass in place.
    shape.polygons.clear();
    shape.polygonColors.clear();
    decoder.straighten = false;
    decoder.trackingWindow = TrackingWindow();
    ParamLocker locker;
    try {
        const TofdScanConfig *tofd = tofdScan();
        if (!tofd)
            return;
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        const int samples =
            static_cast<hmi::param::Leaf *>(scan->child(QLatin1String(hviewsierradetail::kSamplesPerBeamKey)))
                ->integerValue();
        const TofdStraightening settings(*tofd);
        // An empty window is logged but does not end the method, so the bands are still built from
        // the settings.
        if (!settings.fillWindow(samples, decoder))
            logError(tr("View %1 of file %2 does not straighten: the window of scan %3 has no samples")
                         .arg(viewKey(), fileKey(), scanKey()));
        for (const TofdStraightening::Band &band : settings.bands()) {
            // Polygon and colour are appended in pairs and matched by index when drawn, so the two
            // lists must stay equally long. The corners are computed for the present size and
            // layout mode.
            shape.polygons.append(
                TofdStraightening::bandPolygon(band.from, band.to, shape.width, shape.height, layoutMode()));
            shape.polygonColors.append(band.colour);
        }
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 does not straighten: %3")
                     .arg(viewKey(), fileKey(), hviewsierradetail::whatOf(error)));
    }
}

void HViewSierra::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    // At least one, so that a line without positions does not ask for a capacity of zero.
    request.capacity = std::max(1, int(dataMapping().positionCount));
}

void HViewSierra::renderPass1(RenderState *state)
{
    // The step captures nothing and works on the mapping and geometry handed to it when it runs,
    // so it sees their values of that moment and not those of the time it was queued.
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        // Input of another kind carries no frame list to draw and is passed over.
        if (input.kind != RenderInput::FrameList)
            return;
        // The selection holds the whole line, so the visible part is cut out here: first frame 50
        // and a count of 100 give entries 50 to 149. mid() returns fewer entries when the list
        // ends earlier, which is why its own size is passed on below.
        const QList<SampleBlock> shown = input.frames.mid(mapping.firstFrameIndex, int(mapping.frameCount));
        ImageStepRecord record;
        record.samplesPerBeam = int(mapping.sampleCount);
        const void *output = nullptr;
        int outputCount = 0;
        blocksToImageStep(mapping, &shape, &shown, shown.size(), &output, &outputCount, record);
    });
}

void HViewSierra::renderPass2(RenderState *state)
{
    state->renderList.append([](DataMapping &, ViewGeometry &shape, const RenderInput &) {
        // No bands is the normal case with the indicators off or on another scan kind, and there
        // is nothing to fill without a canvas.
        if (!shape.canvas || shape.polygons.isEmpty())
            return;
        QList<QColor> colours;
        // fromRgba keeps the alpha of the stored colour; the plain QColor constructor would drop
        // it and make a translucent band cover the picture.
        for (const QRgb colour : shape.polygonColors)
            colours.append(QColor::fromRgba(colour));
        shape.canvas->fillPolygons(shape.polygons, colours);
    });
}

void HViewSierra::rebuildTables()
{
    // Held over scales, index buffer and tables, so another holder of the lock finds all three
    // either old or new. The scales are set first, and the mapping that carries them is then given
    // to the table builder.
    HViewLock lock(this);
    dataMapping().setFrameScales(geometry());
    clearPixelIndexBuffer();
    buildLineTables(dataMapping(), geometry(), LineTableCount::Samples);
}

void HViewSierra::postConstructHook()
{
    ParamLocker locker;
    subscribeScanAxisParameters();
    hmi::param::Param *flag = changeFlag(straighteningFlag);
    // Connected ahead of the scan lookup, so an exception there costs the watching but not the
    // connection.
    flag->connectAffected(this, SLOT(straighteningChanged()));
    try {
        const TofdScanConfig *tofd = tofdScan();
        if (!tofd)
            return;
        // A braced list in a range-for needs one element type, so each setting is cast to the
        // common base. All nine raise the same flag; a new setting that alters the window or the
        // bands belongs in this list as well.
        for (hmi::param::Param *member : {static_cast<hmi::param::Param *>(tofd->lateralWavePosition()),
                                          static_cast<hmi::param::Param *>(tofd->activateStraightening()),
                                          static_cast<hmi::param::Param *>(tofd->lateralWaveTolerance()),
                                          static_cast<hmi::param::Param *>(tofd->peakPolarity()),
                                          static_cast<hmi::param::Param *>(tofd->straighteningIndicators()),
                                          static_cast<hmi::param::Param *>(tofd->removalActive()),
                                          static_cast<hmi::param::Param *>(tofd->removalIndicators()),
                                          static_cast<hmi::param::Param *>(tofd->removalZoneStart()),
                                          static_cast<hmi::param::Param *>(tofd->removalZoneRange())})
            flag->watch(member);
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 does not watch its straightening: %3")
                     .arg(viewKey(), fileKey(), hviewsierradetail::whatOf(error)));
    }
}

void HViewSierra::straighteningChanged()
{
    // Lowered before the update, so the flag does not stay raised for a change that is already
    // being handled.
    lowerChangeFlag(*this, straighteningFlag);
    update();
}

void HViewSierra::postConstructSlot1()
{
    setUpDataMapping(*this);
    applyPaletteOptions();
}

void HViewSierra::resizeContentHook()
{
    // The shown frames come first, because rebuildTables sets its frame scales from the mapping.
    refreshShownFrames();
    rebuildTables();
}

void HViewSierra::updateView()
{
    requestRender();
}
