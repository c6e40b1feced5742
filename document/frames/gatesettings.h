#pragma once

#include <QList>
#include <QtGlobal>

class KindTaggedNode;
class LayerProperties;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// What a gate cursor's layer holds for a gate: the window from its two
// handles, the level of handle 0 (percent of full scale), its rectification
// flag, detection mode and mode value.
struct GateLayerReading
{
    // Read from the layer under the parameter lock, its computed members
    // brought up to date first. A handle the layer lacks reads as sample 0
    // and level 0; a layer without a trigger member detects the peak. No
    // layer gives the empty reading.
    static GateLayerReading of(const LayerProperties *layer);

    const hmi::param::Param *layer = nullptr;
    qint32 windowStart = 0;
    double level = 0.0;
    qint32 windowEnd = 0;
    bool rectified = false;
    qint32 detectionMode = 1;
    qint32 mode = 0;
};

// A snapshot of one gate, used by the decoding stages without the parameter
// lock: its sample window, threshold in sample units, detection mode,
// rectification and, in a chain, its delay after the previous gate.
class GateSettings
{
public:
    // Any mode value but the first two detects nothing.
    enum DetectionMode : qint32 {
        PeakDetection = 0,
        CrossingDetection = 1,
        NoDetection = 2
    };
    // A level of 100 percent in sample units.
    static constexpr double kFullScale = 32768.0;
    static constexpr double kPercent = 100.0;

    // The mode value of the interface gate.
    static constexpr qint32 interfaceMode = 2;

    // The reset state: disabled, crossing detection, all windows 0.
    GateSettings() = default;
    explicit GateSettings(const GateLayerReading &reading);
    explicit GateSettings(const LayerProperties *layer);

    void reset();
    // The snapshot of the layer; the reset state for no layer.
    void fromLayer(const LayerProperties *layer);
    // Enabled, with the window, threshold and modes of the reading; the
    // chain delay stays 0 (the chain builder sets it).
    void fromReading(const GateLayerReading &reading);
    // True when there is no target, or it lies inside the window.
    bool isTargetInWindow() const;

    bool enabled = false;
    const hmi::param::Param *layer = nullptr;
    qint32 windowStart = 0;
    qint32 windowEnd = 0;
    qint32 targetPosition = 0;
    qint16 threshold = 0;
    qint32 detectionMode = CrossingDetection;
    bool rectified = false;
    bool modeTwo = false;
    qint32 chainDelay = 0;
};

// Appends the gate chain that ends with the layer to the list: first,
// recursively, the gates it is synchronised on (the farthest first), then
// its own snapshot, whose chain delay is its synchronisation offset in
// samples of the scan element: the integer part of N x (offset / range), N
// the scan's sample count and range its ultrasound range (no delay on a scan
// of range 0). No layer appends one disabled snapshot. Under the parameter
// lock.
void projectPointOnScan(const LayerProperties *layer, KindTaggedNode *scanElement, QList<GateSettings> &list);

// The observer watches the position members of the two-point layer of every
// snapshot of the list, as projectPointOnScan fills it, but the two excluded
// layers: a view follows the other gates of its chain so. Snapshots of no
// layer, or of a layer without a trigger, are passed over.
void watchOtherLayers(const QList<GateSettings> &list, const LayerProperties *excluded1,
                      const LayerProperties *excluded2, hmi::param::Param *observer);
