#include "document/frames/gatesettings.h"

#include <algorithm>
#include <cmath>

GateSettings::GateSettings(const GateLayerReading &reading)
{
    fromLayer(reading);
}

void GateSettings::reset()
{
    *this = GateSettings();
}

void GateSettings::fromLayer(const GateLayerReading &reading)
{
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
    threshold = std::isnan(units) ? qint16(0) : qint16(std::clamp(units, -32768.0, 32767.0));
    rectified = reading.rectified;
    detectionMode = reading.detectionMode;
    modeTwo = reading.mode == 2;
}

bool GateSettings::isTargetInWindow() const
{
    return targetPosition == 0 || (windowStart <= targetPosition && targetPosition <= windowEnd);
}
