#pragma once

// The units of a scan's sampling rules: lengths in millimetres, velocities in
// millimetres per microsecond, times in microseconds, rates in hertz.
namespace scanunits {

// Microseconds per second: turns a time of the range into the seconds of a
// rate in hertz, and one pulse of a rate into the microseconds of a period.
constexpr double kMicrosecondsPerSecond = 1.0e6;
// Added before a sample count is truncated, so that it rounds to nearest.
constexpr double kSampleRounding = 0.5;
// The samples per millimetre that the automatic sub-sampling keeps at least:
// it divides by the largest power of two that leaves this many.
constexpr double kAutoSamplesPerMm = 10.0;
// The automatic sub-sampling stops at 2 to this power.
constexpr int kLargestSubSamplingPower = 7;

} // namespace scanunits
