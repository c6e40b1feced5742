/*
 * Shows one beam's samples for the frames of a scan line, a column a frame. The data mapping and
 * the embedded picture's tables are the shared state, changed under the view lock:
 * rebuildDataMapping sets the mapping up and then, through the hook set in the constructor, runs
 * rebuildIndexTable. For a rendering, the fill methods choose the frames, the request's capacity
 * and the beam, and renderPass0 hands the drawing to the picture. The master layer supplies both
 * the beam and the source view whose interface culling is copied.
 */
#include "views/types/hviewindia.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/hitrecords.h"
#include "views/types/interfaceculling.h"
#include "views/types/siderange.h"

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
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using hmi::param::ParamLocker;

namespace hviewindiadetail {

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewindiadetail

HViewIndia::HViewIndia(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyFoxtrot(typeId, fileKey, scanKey, true, Axis(SecondYAxisKind), Axis(MetalPathAxisKind), dataSourceName,
                         stages())
{
    // callMappingHook reaches rebuildIndexTable through this pointer. The cast to the base's
    // member pointer type holds because the hook is called on this same object, which is an
    // HViewIndia.
    setMappingHook(static_cast<MappingOperation>(&HViewIndia::rebuildIndexTable));
}

HViewIndia::~HViewIndia()
{
    // Runs while m_picture and this class's overrides still exist; both are gone by the time the
    // base destructor starts.
    shutdown();
}

const HView::StageList &HViewIndia::stages()
{
    static const HViewStage<AScanExtractStage, BeamStageKind> beam;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&beam, &frames};
    return list;
}

void HViewIndia::rangeOfSide1(float &start, float &end)
{
    // The first function gives the scan-axis range in pixels and the second the metal path. Both
    // sides pass them in this order, and the side number with the layout mode picks one. In mode 2
    // at 640 by 480, side 1 gets the metal path and side 2 gets 0 to 480.
    rangeOfSide(
        1, layoutMode(), start, end,
        [this](float &first, float &last) {
            first = 0.0f;
            last = float(geometry().width);
        },
        [this](float &first, float &last) { dataMapping().blockRangeToValues(&first, &last, geometry()); });
}

void HViewIndia::rangeOfSide2(float &start, float &end)
{
    rangeOfSide(
        2, layoutMode(), start, end,
        [this](float &first, float &last) {
            first = 0.0f;
            last = float(geometry().height);
        },
        [this](float &first, float &last) { dataMapping().blockRangeToValues(&first, &last, geometry()); });
}

QList<DataDimension> HViewIndia::dataDimensions() const
{
    return hitRecords(*this, {FocalLawAxisKind, SecondXAxisKind});
}

void HViewIndia::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) <= VerticalMirroredLayout)
        dataMapping().sourceValueToPixel(place, geometry(), &x, &y);
    // In the other modes nothing has written x and y, so the caller's own values are mirrored and
    // must be set beforehand.
    mirrorPixel(x, y);
}

void HViewIndia::rebuildDataMapping()
{
    // rebuildIndexTable takes the same lock again while it is held here, so this nesting relies on
    // the lock being re-entrant on one thread.
    HViewLock lock(this);
    try {
        setupDataMapping();
        // Skipped when the set-up throws, so the tables are not rebuilt from a half-made mapping.
        callMappingHook();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewindiadetail::whatOf(error)));
    }
}

void HViewIndia::rebuildIndexTable()
{
    HViewLock lock(this);
    resetViewBuffersLocked();
    dataMapping().setFrameScales(geometry());
    // Last, because the picture reads the view it is given and needs the buffers and frame scales
    // already renewed.
    m_picture.rebuild(*this);
}

hmi::param::Param *HViewIndia::sourceView() const
{
    // The cast gives null for a missing node as well as for one that is no layer, so both cases,
    // and a layer without a view, end in the one exception below.
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    DataViewParams *view = layer ? layer->sourceView() : nullptr;
    if (!view)
        throw std::runtime_error(tr("its master lies on no view").toStdString());
    return view;
}

void HViewIndia::refreshDisplaySettings()
{
    HViewFamilyFoxtrot::refreshDisplaySettings();
    try {
        ParamLocker locker;
        // The downcast holds because sourceView returns a DataViewParams under a base pointer. The
        // lock above covers the lookup and the copy together.
        auto *source = static_cast<DataViewParams *>(sourceView());
        copyInterfaceCulling(*source->options(), *viewParams()->options());
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not take the interface culling of its source: %3")
                     .arg(viewKey(), fileKey(), hviewindiadetail::whatOf(error)));
    }
}

void HViewIndia::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    ScanLinePicture::selectLineFrames(*this, selection);
}

void HViewIndia::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    // A mapping without frames still asks for room for one. The int conversion gives std::max two
    // arguments of the same type.
    request.capacity = std::max(1, int(dataMapping().frameCount));
}

void HViewIndia::fillFrameDecoder(FrameDecoder &decoder)
{
    // Must come first: it fills in the layout's beam, which the master's point may then replace.
    fillScanLayout(decoder);
    try {
        ParamLocker locker;
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        CursorMeasurements *first = layer ? layer->point(0) : nullptr;
        // A point off the data keeps the layout's beam; the reads bring
        // the readings up to date.
        if (first && first->onData()->variantValue().toBool())
            decoder.beamIndex = first->beamIndex()->variantValue().toInt();
    } catch (const std::exception &) {
        // A master that does not resolve keeps the layout's beam.
    }
    setZoomStep(zoomStep());
}

void HViewIndia::renderPass0(RenderState *state)
{
    m_picture.appendImageStep(state);
}

void HViewIndia::postConstructHook()
{
    ParamLocker locker;
    subscribeParameters();
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    hmi::param::Param *settings = changeFlag(displaySettingsFlag);
    // Set before the source view is looked up, so the scan's gate is followed even when the master
    // lies on no view. Both watches raise the same flag.
    settings->watch(scan->scanParameters()->iftActive());
    try {
        auto *source = static_cast<DataViewParams *>(sourceView());
        settings->watch(source->options()->child(QLatin1String(dataviewoptionkeys::iftCulling)));
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 does not follow the interface culling of its source: %3")
                     .arg(viewKey(), fileKey(), hviewindiadetail::whatOf(error)));
    }
}

void HViewIndia::postConstructSlot1()
{
    rebuildDataMapping();
    // Reached even after a failed mapping set-up, since rebuildDataMapping logs standard
    // exceptions and does not pass them on.
    applyPaletteOptions();
}

void HViewIndia::resizeContentHook()
{
    HViewLock lock(this);
    HViewFamilyFoxtrot::resizeContentHook();
    refreshScanOptions();
    // Comes after the base's layout and the scan options so that the tables are built from the new
    // state. The lock spans all three steps, which keeps a holder of the view lock from seeing new
    // sizes with old tables.
    rebuildIndexTable();
}

void HViewIndia::updateView()
{
    requestRender();
}
