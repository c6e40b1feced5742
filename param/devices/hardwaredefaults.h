#pragma once

namespace hmi {
namespace param {

// Initial values that several structures of the hardware description share.
struct HardwareDefaults
{
    // Lower and upper ends: of voltage ranges, of HardwareRange.
    static constexpr double lower = 0.0;
    static constexpr double upper = 100.0;
    static constexpr double voltageStep = 5.0;
    // The voltage curve over the pulse rate, and the pulse-width limit.
    static constexpr double curveFactor = 500.0;
    static constexpr double curveExponent = -0.5;
    static constexpr double curveMaximum = 400.0;
    static constexpr double curveStep = 1.0;
    static constexpr double curveResolution = 0.1;
};

} // namespace param
} // namespace hmi
