#include "views/types/hviewfamilycharlie.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/changeflaglowering.h"
#include "views/types/hviewfamilyalpha.h"
#include "views/types/siderange.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <exception>

using hmi::param::ParamLocker;

namespace hviewfamilycharliedetail {

// The change flag that the master's corners and amplitude raise.
constexpr int regionFlag = 5;

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewfamilycharliedetail

HViewFamilyCharlie::HViewFamilyCharlie(int viewTypeId, const QString &fileKey, const QString &scanKey,
                                       const Axis &secondAxis, const QString &dataSourceName, const StageList &stages)
    : HViewFamilyFoxtrot(viewTypeId, fileKey, scanKey, false, Axis(SecondYAxisKind), secondAxis, dataSourceName, stages)
{
    setMappingHook(static_cast<MappingOperation>(&HViewFamilyCharlie::rebuildIndexTable));
}

HViewFamilyCharlie::~HViewFamilyCharlie()
{
    shutdown();
}

void HViewFamilyCharlie::rangeOfSide1(float &start, float &end)
{
    const int mode = layoutMode();
    rangeOfSide(
        1, mode, start, end,
        [this](float &first, float &last) {
            first = 0.0f;
            last = float(geometry().width);
        },
        [this](float &first, float &last) { regionRange(first, last); });
}

void HViewFamilyCharlie::rangeOfSide2(float &start, float &end)
{
    const int mode = layoutMode();
    rangeOfSide(
        2, mode, start, end,
        [this](float &first, float &last) {
            first = 0.0f;
            last = float(geometry().height);
        },
        [this](float &first, float &last) { regionRange(first, last); });
}

void HViewFamilyCharlie::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) <= VerticalMirroredLayout) {
        try {
            placeToPixel(place, &x, &y);
        } catch (const std::exception &) {
            // The range reads have logged the short master already.
            x = -1;
            y = -1;
            return;
        }
    }
    mirrorPixel(x, y);
}

void HViewFamilyCharlie::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupRegionMapping();
        callMappingHook();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewfamilycharliedetail::whatOf(error)));
    }
}

void HViewFamilyCharlie::setupRegionMapping()
{
    setupDataMapping();
}

void HViewFamilyCharlie::rebuildIndexTable()
{
    HViewLock lock(this);
    resetViewBuffersLocked();
    m_picture.rebuild(*this);
}

void HViewFamilyCharlie::takeThreshold()
{
    ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    CursorMeasurements *first = layer ? layer->point(0) : nullptr;
    if (!first)
        return;
    // The read brings the reading up to date.
    geometry().amplitudeThreshold = HViewFamilyAlpha::thresholdLevel(first->amplitude()->variantValue().toDouble());
}

void HViewFamilyCharlie::refreshDisplaySettings()
{
    HViewFamilyFoxtrot::refreshDisplaySettings();
    {
        HViewLock lock(this);
        try {
            takeThreshold();
        } catch (const std::exception &error) {
            logError(tr("View %1 of file %2 has no threshold: %3")
                         .arg(viewKey(), fileKey(), hviewfamilycharliedetail::whatOf(error)));
        }
        resizeContentHook();
    }
    update();
}

void HViewFamilyCharlie::regionChanged()
{
    lowerChangeFlag(*this, hviewfamilycharliedetail::regionFlag);
    resetAndRelayout();
}

void HViewFamilyCharlie::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    ScanLinePicture::selectLineFrames(*this, selection);
}

void HViewFamilyCharlie::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    request.capacity = std::max(1, int(dataMapping().frameCount));
}

void HViewFamilyCharlie::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
}

void HViewFamilyCharlie::loadRegionFrames(FrameDecoder &decoder)
{
    try {
        loadFrameData(decoder);
    } catch (const std::exception &error) {
        // The picture shows no data until the master is consistent.
        decoder.pixelSources.clear();
        logError(tr("View %1 of file %2 has no frame data: %3")
                     .arg(viewKey(), fileKey(), hviewfamilycharliedetail::whatOf(error)));
    }
}

void HViewFamilyCharlie::renderPass0(RenderState *state)
{
    m_picture.appendImageStep(state);
}

void HViewFamilyCharlie::subscribeRegionParameters()
{
    ParamLocker locker;
    subscribeParameters();
    hmi::param::Param *flag = changeFlag(hviewfamilycharliedetail::regionFlag);
    flag->connectAffected(this, SLOT(regionChanged()));
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    QList<int> missing;
    for (const int corner : {firstCorner, lastCorner}) {
        CursorMeasurements *point = layer ? layer->point(corner) : nullptr;
        if (!point) {
            missing.append(corner);
            continue;
        }
        flag->watch(point->dataCoordinates()->first());
        flag->watch(point->dataCoordinates()->third());
        if (corner == firstCorner)
            flag->watch(point->amplitude());
    }
    // A layout may name a master of fewer points: what it has is watched.
    if (!missing.isEmpty())
        logError(tr("View %1 of file %2 watches its region only in part: its master has no point %3")
                     .arg(viewKey(), fileKey())
                     .arg(missing.first()));
}

void HViewFamilyCharlie::postConstructHook()
{
    // A view that made its own data source shows the region of a box over
    // the beams.
    fitOwnSourceBox();
    subscribeRegionParameters();
}

void HViewFamilyCharlie::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewFamilyCharlie::layOutLines()
{
    float start = 0.0f;
    float end = 0.0f;
    if (!regionRange(start, end))
        return;
    const ViewGeometry &shape = geometry();
    const int across = isHorizontalLayout() ? shape.height : shape.width;
    // One line per pixel across the scan axis.
    setLineStep(std::fabs(double(end) - double(start)) / std::max(1, across), 0);
    updateLineCount();
}

void HViewFamilyCharlie::resizeContentHook()
{
    HViewLock lock(this);
    HViewFamilyFoxtrot::resizeContentHook();
    refreshScanOptions();
    layOutLines();
    rebuildIndexTable();
}

void HViewFamilyCharlie::updateView()
{
    requestRender();
}
