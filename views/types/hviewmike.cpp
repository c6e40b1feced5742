/*
 * Draws the frames of one scan line against depth, keeping the picture and its lookup tables in an
 * embedded ScanLinePicture. Setting the data mapping up ends in the mapping hook, which rebuilds
 * those tables; a resize rebuilds them too, and the render pass only queues the picture's image
 * step. Depth comes from a ValueTransform set from the scan's geometry: forward turns a share of
 * the samples into a depth for the side's range, inverse turns a point's depth back into a share
 * for its pixel. Parameters that move the depths raise a change flag, whose slot resets the view
 * and lays it out again.
 */
#include "views/types/hviewmike.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/changeflaglowering.h"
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
#include "config/layers/tripleparam.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/views/valuetransform.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"
#include "param/enums/scankind.h"

#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

using hmi::param::ParamLocker;

namespace hviewmikedetail {

// The change flag that the depth map's inputs raise.
constexpr int depthSettingsFlag = 5;

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

// A pixel of a double inside the int range; -1 for one that is no number.
int pixelOf(double value)
{
    // Half of int's range leaves room for a further sum or difference: 1073741823 twice is
    // 2147483646, which still fits.
    constexpr double bound = double(std::numeric_limits<int>::max() / 2);
    // Truncation goes towards zero, so 12.9 gives 12 and -0.5 gives 0; an infinity counts as no
    // number and gives -1.
    return std::isfinite(value) ? int(std::trunc(std::fmax(-bound, std::fmin(bound, value)))) : -1;
}

} // namespace hviewmikedetail

HViewMike::HViewMike(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyFoxtrot(typeId, fileKey, scanKey, true, Axis(SecondYAxisKind), Axis(ZAxisKind), dataSourceName,
                         stages())
{
    setMappingHook(static_cast<MappingOperation>(&HViewMike::rebuildIndexTable));
}

HViewMike::~HViewMike()
{
    shutdown();
}

const HView::StageList &HViewMike::stages()
{
    static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&decoder, &frames};
    return list;
}

void HViewMike::depthRange(float &start, float &end)
{
    try {
        // Both ends come from the same transform. If its setup throws, start and end keep the
        // values the caller passed in.
        ValueTransform depth;
        depth.setFromScanGeometry(dataMapping().fileKey, dataMapping().scanKey, 0);
        start = float(depth.forward(0.0));
        end = float(depth.forward(depthSpan));
    } catch (const std::exception &error) {
        logError(
            tr("View %1 of file %2 has no depth map: %3").arg(viewKey(), fileKey(), hviewmikedetail::whatOf(error)));
    }
}

void HViewMike::rangeOfSide1(float &start, float &end)
{
    // The helper gets both candidate ranges as callables and picks by side number and layout mode:
    // with a width of 640, mode 0 gives 0 to 640 and mode 2 gives the depths.
    rangeOfSide(
        1, layoutMode(), start, end,
        [this](float &first, float &last) {
            first = 0.0f;
            last = float(geometry().width);
        },
        [this](float &first, float &last) { depthRange(first, last); });
}

void HViewMike::rangeOfSide2(float &start, float &end)
{
    rangeOfSide(
        2, layoutMode(), start, end,
        [this](float &first, float &last) {
            first = 0.0f;
            last = float(geometry().height);
        },
        [this](float &first, float &last) { depthRange(first, last); });
}

QString HViewMike::addHyperbolicCursor(int layerId)
{
    return cursorManager().addCursor(HyperbolicLayerKind, layerId);
}

void HViewMike::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    // Unsigned, so a negative mode becomes a huge number and fails the one comparison below, as a
    // mode above the last does.
    const quint32 mode = quint32(layoutMode());
    if (mode <= VerticalMirroredLayout) {
        int step = 0;
        double z = 0.0;
        ValueTransform depth;
        try {
            // This lock ends with the block, before the view lock is taken below. A failure leaves
            // x and y as they came.
            ParamLocker locker;
            // The reads bring the readings up to date.
            step = point->scanStep()->variantValue().toInt();
            z = static_cast<hmi::param::Leaf *>(point->dataCoordinates()->third())->variantValue().toDouble();
            depth.setFromScanGeometry(fileKey(), scanKey(), 0);
        } catch (const std::exception &error) {
            logError(tr("View %1 of file %2 cannot place a point: %3")
                         .arg(viewKey(), fileKey(), hviewmikedetail::whatOf(error)));
            return;
        }
        HViewLock lock(this);
        const double share = depth.inverse(z);
        if (mode < VerticalLayout) {
            x = step;
            // A share of 0.25 on a height of 400 gives y = 100.
            y = hviewmikedetail::pixelOf(share * geometry().height);
        } else {
            x = hviewmikedetail::pixelOf(share * geometry().width);
            y = step;
        }
    }
    HViewLock lock(this);
    mirrorPixel(x, y);
}

void HViewMike::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        callMappingHook();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewmikedetail::whatOf(error)));
    }
}

void HViewMike::rebuildIndexTable()
{
    // The lock nests here: rebuildDataMapping, through the hook, and resizeContentHook both come
    // in with it already held.
    HViewLock lock(this);
    resetViewBuffersLocked();
    m_picture.rebuild(*this);
}

void HViewMike::depthSettingsChanged()
{
    // Lowered first: a change that arrives during the relayout then raises the flag again instead
    // of being wiped out.
    lowerChangeFlag(*this, hviewmikedetail::depthSettingsFlag);
    resetAndRelayout();
}

void HViewMike::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    ScanLinePicture::selectLineFrames(*this, selection);
}

void HViewMike::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    request.capacity = std::max(1, int(dataMapping().frameCount));
}

void HViewMike::fillFrameDecoder(FrameDecoder &decoder)
{
    // Outside the try block: an exception here reaches the caller, while one from the master's
    // beam is logged, with the layout already written to fall back on.
    fillScanLayout(decoder);
    try {
        loadFrameData(decoder);
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 shows the beam of its scan's layout: %3")
                     .arg(viewKey(), fileKey(), hviewmikedetail::whatOf(error)));
    }
}

void HViewMike::renderPass0(RenderState *state)
{
    m_picture.appendImageStep(state);
}

void HViewMike::postConstructHook()
{
    ParamLocker locker;
    subscribeParameters();
    hmi::param::Param *flag = changeFlag(hviewmikedetail::depthSettingsFlag);
    flag->connectAffected(this, SLOT(depthSettingsChanged()));
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    // Other scan kinds leave here with the slot connected but none of the three parameters below
    // watched.
    if (scan->scanKind() != TofdScanKind)
        return;
    auto *tofd = dynamic_cast<TofdScanConfig *>(scan->scanParameters());
    if (!tofd) {
        logError(tr("View %1 of file %2 does not follow the depth map of scan %3: it is of kind 3 without the "
                    "structure of one")
                     .arg(viewKey(), fileKey(), scanKey()));
        return;
    }
    flag->watch(tofd->lateralWavePosition());
    flag->watch(tofd->probeCenterSpacing());
    flag->watch(fileNode()->configRoot()->part()->thickness());
}

void HViewMike::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewMike::resizeContentHook()
{
    HViewLock lock(this);
    // Size first, tables last and all under one lock, so a thread that takes the view lock never
    // sees the new size with the old tables.
    HViewFamilyFoxtrot::resizeContentHook();
    refreshScanOptions();
    rebuildIndexTable();
}

void HViewMike::updateView()
{
    requestRender();
}
