/*
 * Draws the frames of one scan line against depth, with the z of two master points as the span.
 * The master's coordinates and amplitude are the shared input. subscribeCursorLineParameters ties
 * them to the data-mapping flag, layoutAcross turns them into a line step, a line count and a
 * threshold in the view geometry, and fillFrameDecoder loads the frame data for the stages. A
 * master that cannot be read is logged in these steps and not thrown on to the caller.
 */
#include "views/types/hviewhotel.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/topviewlinestage.h"

#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace hviewhotel {

// The master's points that the z span reads, and the corners it watches.
constexpr int spanPoints = 2;
constexpr int watchedCorners[] = {0, 3};

// The cast is unchecked, so the reading passed in must really be a Leaf.
double valueOf(hmi::param::Param *reading)
{
    // A computed reading is brought up to date by its read.
    return static_cast<Leaf *>(reading)->variantValue().toDouble();
}

} // namespace hviewhotel

HViewHotel::HViewHotel(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewCursorLine(typeId, fileKey, scanKey, false, Axis(SecondYAxisKind), Axis(ZAxisKind), dataSourceName, stages(),
                      FrameValues::lines)
{
}

HViewHotel::~HViewHotel()
{
    // Called here because this class's overrides are gone once a base destructor runs.
    shutdown();
}

const HView::StageList &HViewHotel::stages()
{
    // The statics are built on the first call and shared by all instances. The list holds their
    // addresses, so the stages must live as long as it does. The constructor can call this before
    // the object exists because the method is static.
    static const HViewStage<TopViewLineStage, LineStageKind> lines;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&lines, &frames};
    return list;
}

QList<DataDimension> HViewHotel::dataDimensions() const
{
    return dimensionsOf({GateLayerKind, AngularBoxLayerKind});
}

void HViewHotel::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    // The unsigned cast turns a negative mode into a huge number, so one comparison refuses modes
    // below 0 as well as those above the last mirrored layout.
    if (quint32(layoutMode()) > VerticalMirroredLayout)
        return;
    try {
        dataMapping().scanValueToPixel(place, geometry(), &x, &y);
    } catch (const std::exception &error) {
        // Returning here skips the mirroring, which would otherwise flip a pixel that was never
        // placed.
        logError(describeFailure("places no point", error));
        return;
    }
    mirrorPixel(x, y);
}

void HViewHotel::scanAxisRange(float &start, float &end)
{
    const DataMapping &mapping = dataMapping();
    if (mapping.encodedAxisCount != 2 || mapping.axisFlag != 0) {
        HViewCursorLine::scanAxisRange(start, end);
        return;
    }
    float first = start;
    float last = end;
    mapping.sampleRangeToTime(&first, &last, geometry());
    start = first;
    end = first;
}

void HViewHotel::acrossRange(float &start, float &end)
{
    try {
        ParamLocker locker;
        const QList<CursorMeasurements *> points = masterPoints();
        // A layout may name a layer of fewer points as the master.
        if (points.size() < hviewhotel::spanPoints)
            throw std::runtime_error(tr("its master has %1 points").arg(points.size()).toStdString());
        // The ends keep the order of the points and are not sorted, so start may exceed end;
        // layoutAcross takes the absolute difference for that reason.
        start = float(hviewhotel::valueOf(points.at(0)->dataCoordinates()->third()));
        end = float(hviewhotel::valueOf(points.at(1)->dataCoordinates()->third()));
    } catch (const std::exception &error) {
        logError(describeFailure("has no z span", error));
    }
}

void HViewHotel::refreshCulling()
{
    copySourceCulling();
}

qint16 HViewHotel::thresholdLevel(double amplitude)
{
    // An amplitude of 50 gives 0.5 times 32768, which is level 16384.
    const double level = std::floor(amplitude * thresholdPercent * thresholdFullScale + 0.5);
    // NaN and infinity end here as 0, since NaN would pass through the clamp and has no defined
    // conversion to an integer.
    if (!std::isfinite(level))
        return 0;
    // An amplitude of 100 gives 32768, one more than 16 bits hold, and is clamped to 32767.
    return qint16(
        std::clamp(level, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

void HViewHotel::layoutAcross()
{
    // The zeros matter when the master has too few points: acrossRange then writes nothing and the
    // step becomes 0.
    float z0 = 0.0f;
    float z1 = 0.0f;
    acrossRange(z0, z1);
    ViewGeometry &shape = geometry();
    const int across = isHorizontalLayout() ? shape.height : shape.width;
    // One line per pixel across the scan axis.
    setLineStep(std::fabs(double(z1) - double(z0)) / std::max(1, across), 0);
    // Comes after the new step is set. A span of 30 over 300 pixels gives a step of 0.1; a picture
    // without extent divides by 1 instead of 0.
    updateLineCount();
    try {
        ParamLocker locker;
        const QList<CursorMeasurements *> points = masterPoints();
        if (!points.isEmpty())
            shape.amplitudeThreshold = thresholdLevel(hviewhotel::valueOf(points.first()->amplitude()));
    } catch (const std::exception &error) {
        // The earlier threshold stays in force after a failure, as it does for a master without
        // points.
        logError(describeFailure("has no threshold", error));
    }
}

void HViewHotel::postConstructHook()
{
    fitOwnSourceBox();
    HViewCursorLine::postConstructHook();
}

void HViewHotel::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    try {
        loadFrameData(decoder);
    } catch (const std::exception &error) {
        // The picture then shows no data until the master is consistent.
        decoder.pixelSources.clear();
        logError(describeFailure("has no frame data", error));
    }
}

void HViewHotel::subscribeCursorLineParameters()
{
    HViewCursorLine::subscribeCursorLineParameters();
    watchSourceCulling();
    try {
        const QList<CursorMeasurements *> points = masterPoints();
        hmi::param::Param *mapping = changeFlag(dataMappingFlag);
        // Watches set before a failure stay. With a three-point master corner 0 is watched, corner
        // 3 throws, and the amplitude below is not reached.
        for (const int corner : hviewhotel::watchedCorners) {
            if (corner >= points.size())
                throw std::runtime_error(tr("its master has no corner %1").arg(corner).toStdString());
            mapping->watch(points.at(corner)->dataCoordinates()->first());
            mapping->watch(points.at(corner)->dataCoordinates()->third());
        }
        mapping->watch(points.at(0)->amplitude());
    } catch (const std::exception &error) {
        logError(describeFailure("watches its master only in part", error));
    }
}
