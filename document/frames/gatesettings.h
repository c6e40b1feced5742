#pragma once

#include <QtGlobal>

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// What a gate cursor's layer holds for a gate, read under the parameter
// lock by the layer's own code: the window from its two handles, the level
// of handle 0 (percent of full scale), its rectification flag, detection
// mode and mode value.
struct GateLayerReading
{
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
    enum DetectionMode : qint32 {
        PeakDetection = 0,
        CrossingDetection = 1
    };
    // A level of 100 percent in sample units.
    static constexpr double kFullScale = 32768.0;
    static constexpr double kPercent = 100.0;

    // The reset state: disabled, crossing detection, all windows 0.
    GateSettings() = default;
    explicit GateSettings(const GateLayerReading &reading);

    void reset();
    // Enabled, with the window, threshold and modes of the reading; the
    // chain delay stays 0 (the chain builder sets it).
    void fromLayer(const GateLayerReading &reading);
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
