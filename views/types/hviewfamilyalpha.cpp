#include "views/types/hviewfamilyalpha.h"

#include "views/framework/hviewlock.h"
#include "views/framework/imagebuffer.h"
#include "views/types/changeflaglowering.h"
#include "views/types/linetables.h"
#include "views/types/regionreadings.h"

#include "document/stages/framedecoder.h"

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
#include <limits>
#include <stdexcept>

using hmi::param::ParamLocker;

namespace hviewfamilyalphadetail {

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewfamilyalphadetail

HViewFamilyAlpha::HViewFamilyAlpha(int viewTypeId, const QString &fileKey, const QString &scanKey,
                                   const Axis &secondAxis, const QString &dataSourceName, const StageList &stages)
    : HViewFamilyBravo(viewTypeId, fileKey, scanKey, false, false, Axis(SecondYAxisKind), secondAxis, dataSourceName,
                       stages)
{
    setMappingHook(static_cast<MappingOperation>(&HViewFamilyAlpha::rebuildTables));
}

HViewFamilyAlpha::~HViewFamilyAlpha()
{
    shutdown();
}

qint16 HViewFamilyAlpha::thresholdLevel(double amplitude)
{
    // qRound's halves: up, also for negative values.
    const double level = std::floor(amplitude * thresholdPercent * thresholdFullScale + 0.5);
    if (!std::isfinite(level))
        return 0;
    return qint16(
        std::clamp(level, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

CursorMeasurements *HViewFamilyAlpha::firstPoint() const
{
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    return layer ? layer->point(0) : nullptr;
}

void HViewFamilyAlpha::takeThreshold()
{
    ParamLocker locker;
    CursorMeasurements *first = firstPoint();
    if (!first)
        return;
    // The read brings the reading up to date.
    geometry().amplitudeThreshold = thresholdLevel(first->amplitude()->variantValue().toDouble());
}

void HViewFamilyAlpha::setDataWindow()
{
    const DataMapping &mapping = dataMapping();
    ViewGeometry &shape = geometry();
    const double steps = (mapping.scanAxisEnd - mapping.scanAxisStart) / mapping.scanAxisStep;
    // A step of 0 from the file would divide by 0: one column then.
    const bool counted = mapping.scanAxisStep > 0.0 && std::isfinite(steps)
        && steps > double(std::numeric_limits<int>::min()) - 1.0
        && steps < double(std::numeric_limits<int>::max()) + 1.0;
    shape.startIndex = 0;
    shape.endIndex = counted ? int(steps) : 0;
    shape.firstIndex = 0;
    shape.lastIndex = shape.lineCount - 1;
}

void HViewFamilyAlpha::applyDisplaySettings()
{
    HViewLock lock(this);
    try {
        callMappingHook();
        setDataWindow();
        takeThreshold();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not refresh its display settings: %3")
                     .arg(viewKey(), fileKey(), hviewfamilyalphadetail::whatOf(error)));
    }
}

void HViewFamilyAlpha::refreshDisplaySettings()
{
    applyDisplaySettings();
    update();
}

void HViewFamilyAlpha::rebuildBuffers()
{
    HViewLock lock(this);
    rebuildFrameTables();
    ImageBuffer::fitToImage(dataMapping(), &geometry(), nullptr);
}

void HViewFamilyAlpha::layOutRegion(int endPoint, bool depth)
{
    layOutAcross(
        [this, endPoint, depth](float &start, float &end) { return regionReadings(0, endPoint, depth, start, end); });
}

void HViewFamilyAlpha::layOutAcross(const std::function<bool(float &, float &)> &range)
{
    HViewLock lock(this);
    refreshShownFrames();
    float start = 0.0f;
    float end = 0.0f;
    if (range(start, end)) {
        const ViewGeometry &shape = geometry();
        const int across = isHorizontalLayout() ? shape.height : shape.width;
        setLineStep(std::fabs(double(end) - double(start)) / std::max(1, across), 0);
        updateLineCount();
    }
    allocateSampleImage();
    rebuildBuffers();
    applyDisplaySettings();
}

void HViewFamilyAlpha::updateOneSampleAcrossScales()
{
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    PixelScale &scale = renderSettings().pixelScale;
    scale.lineOrigin = 0;
    scale.sampleExtent = shape.lineCount;
    scale.lineExtent = qint32(mapping.frameCount);
    scale.sampleOrigin = 0;
    DataMapping::setScales(shape);
    // One sample across: each line is one value of its frame.
    DataMapping::setLineScale(shape, 1.0f);
    scale.cellTotal = mapping.cellCount();
}

void HViewFamilyAlpha::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        rebuildTables();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewfamilyalphadetail::whatOf(error)));
    }
}

void HViewFamilyAlpha::rebuildTables()
{
    HViewLock lock(this);
    updateRenderScales();
    buildSampleTables(LineTableCount::ValuesPerLine);
}

void HViewFamilyAlpha::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    try {
        loadFrameData(decoder);
    } catch (const std::exception &error) {
        // The picture shows no data until the data source is consistent.
        decoder.pixelSources.clear();
        logError(tr("View %1 of file %2 has no frame data: %3")
                     .arg(viewKey(), fileKey(), hviewfamilyalphadetail::whatOf(error)));
    }
}

bool HViewFamilyAlpha::regionReadings(int firstPoint, int secondPoint, bool depth, float &start, float &end)
{
    return regionreadings::readRange(*this, firstPoint, secondPoint, depth, start, end);
}

void HViewFamilyAlpha::subscribeThresholdParameters()
{
    ParamLocker locker;
    subscribeFixedZoomParameters();
    changeFlag(dataMappingFlag)->connectAffected(this, SLOT(resetAndRelayout()));
    changeFlag(thresholdFlag)->connectAffected(this, SLOT(thresholdChanged()));
    CursorMeasurements *first = firstPoint();
    if (first)
        changeFlag(thresholdFlag)->watch(first->amplitude());
}

void HViewFamilyAlpha::watchRegionCorners()
{
    ParamLocker locker;
    hmi::param::Param *flag = changeFlag(regionFlag);
    flag->connectAffected(this, SLOT(regionChanged()));
    try {
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        if (!layer)
            throw std::runtime_error(tr("the data source is no cursor layer").toStdString());
        for (const int corner : {0, 3}) {
            CursorMeasurements *point = layer->point(corner);
            if (!point)
                throw std::runtime_error(tr("the data source has no point %1").arg(corner).toStdString());
            flag->watch(point->dataCoordinates()->first());
            flag->watch(point->dataCoordinates()->third());
        }
        flag->watch(layer->point(0)->amplitude());
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 watches its region only in part: %3")
                     .arg(viewKey(), fileKey(), hviewfamilyalphadetail::whatOf(error)));
    }
}

void HViewFamilyAlpha::thresholdChanged()
{
    lowerChangeFlag(*this, thresholdFlag);
    refreshDisplaySettings();
}

void HViewFamilyAlpha::regionChanged()
{
    lowerChangeFlag(*this, regionFlag);
    resetAndRelayout();
}

void HViewFamilyAlpha::postConstructHook()
{
    subscribeThresholdParameters();
}

void HViewFamilyAlpha::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewFamilyAlpha::updateView()
{
    requestRender();
}
