/*
 * Takes gates out of the live parameters and turns them into plain snapshots. A reading copies a
 * layer's raw values under the lock, and the snapshot converts them to sample units and flags. The
 * chain builder repeats this along partner layers, and the watcher goes back from the snapshots to
 * their layers through the stored pointer, which the snapshots do not own.
 */
#include "document/frames/gatesettings.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlocker.h"

#include <algorithm>
#include <cmath>

namespace gatesettings {

// The gate detects the peak unless its trigger says it follows the crossing.
qint32 detectionModeOf(const LayerProperties &layer)
{
    if (const auto *twoPoint = dynamic_cast<const TwoPointCursorProperties *>(&layer))
        return twoPoint->triggeredByValue();
    return GateSettings::PeakDetection;
}

} // namespace gatesettings

GateLayerReading GateLayerReading::of(const LayerProperties *layer)
{
    GateLayerReading reading;
    if (!layer)
        return reading;
    // One lock spans all the reads below, so the window, level and modes are taken together.
    hmi::param::ParamLocker locker;
    reading.layer = layer;
    if (const CursorMeasurements *start = layer->point(0)) {
        reading.windowStart = start->sampleIndex()->integerValue();
        reading.level = start->amplitude()->value();
    }
    if (const CursorMeasurements *end = layer->point(1))
        reading.windowEnd = end->sampleIndex()->integerValue();
    reading.rectified = layer->absoluteDetection()->value();
    reading.detectionMode = gatesettings::detectionModeOf(*layer);
    reading.mode = layer->scanMode()->integerValue();
    return reading;
}

GateSettings::GateSettings(const GateLayerReading &reading)
{
    fromReading(reading);
}

GateSettings::GateSettings(const LayerProperties *layer)
{
    fromLayer(layer);
}

void GateSettings::reset()
{
    *this = GateSettings();
}

void GateSettings::fromLayer(const LayerProperties *layer)
{
    fromReading(GateLayerReading::of(layer));
}

void GateSettings::fromReading(const GateLayerReading &reading)
{
    // Clears what a reused object still holds from an earlier gate, such as its chain delay and
    // target position, which no reading sets. Without a layer this cleared, disabled state is the
    // result.
    reset();
    layer = reading.layer;
    if (!layer)
        return;
    enabled = true;
    windowStart = reading.windowStart;
    windowEnd = reading.windowEnd;
    // Halves go up: -2.5 gives -2, 2.5 gives 3. Levels beyond the 16-bit
    // range stop at its ends.
    const double units = std::floor(reading.level * kFullScale / kPercent + 0.5);
    // A level of 50 gives 16384; 100 gives 32768 and is held at 32767. NaN would pass through the
    // clamp and has no defined integer conversion, so it is turned into 0 first.
    threshold = std::isnan(units) ? qint16(0) : qint16(std::clamp(units, -32768.0, 32767.0));
    rectified = reading.rectified;
    detectionMode = reading.detectionMode;
    modeTwo = reading.mode == interfaceMode;
}

bool GateSettings::isTargetInWindow() const
{
    return targetPosition == 0 || (windowStart <= targetPosition && targetPosition <= windowEnd);
}

void projectPointOnScan(const LayerProperties *layer, KindTaggedNode *scanElement, QList<GateSettings> &list)
{
    // The snapshot's own reading and the recursive call take the lock again while it is held here,
    // so it has to allow nesting.
    hmi::param::ParamLocker locker;
    GateSettings settings(layer);
    // Only a snapshot made from a layer is enabled, so this test also protects the uses of the
    // layer below.
    if (settings.enabled) {
        const SourceScan scan(*scanElement);
        const double range = scan.rangeValue();
        // A scan of 1000 samples over a range of 50 with an offset of 5.03 gives 100.6, cut to a
        // delay of 100. The test keeps a range of 0 out of the division.
        if (range != 0.0)
            settings.chainDelay = qint32(scan.sampleCount() * (layer->syncOffset()->value() / range));
        if (const LayerProperties *partner = LayerProperties::findPartnerLayer(layer))
            projectPointOnScan(partner, scanElement, list);
    }
    // Appended after the recursion, so the partner gates stand ahead of this one, in the order
    // GateDetection::detectChain searches them.
    list.append(settings);
}

void watchOtherLayers(const QList<GateSettings> &list, const LayerProperties *excluded1,
                      const LayerProperties *excluded2, hmi::param::Param *observer)
{
    hmi::param::ParamLocker locker;
    for (const GateSettings &settings : list) {
        const auto *layer = dynamic_cast<const TwoPointCursorProperties *>(settings.layer);
        if (layer && layer != excluded1 && layer != excluded2)
            LayerProperties::watchPositionMembers(*layer, observer);
    }
}
