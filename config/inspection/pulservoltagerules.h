#pragma once

#include <QStringList>

class HardwareProfileRef;

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// The rules of the pulser voltages of the inspection settings: the step,
// bounds and table maximum of the hardware profile's channel group, the
// snapping to the step, the decimals a step needs and the enabled tests by
// configuration mode. The caller holds the lock.
namespace pulservoltage {

// The part of a step added before truncating to whole steps: to the nearest.
constexpr double kStepFraction = 0.5;
// The voltage of a channel group whose step is 0.
constexpr double kZeroStepVoltage = 100.0;
// Without a readable profile the step is a whole volt.
constexpr double kFallbackStep = 1.0;
// The most decimals a step can ask for.
constexpr int kMostDecimals = 10;

struct Limits
{
    double step = kFallbackStep;
    // Without a profile, no bounds of its own: the member's class decides.
    bool fromProfile = false;
    double minimum = 0.0;
    double maximum = 0.0;
};

// The limits of the group; a profile that cannot be resolved is logged and
// gives the fallback, a tree without profiles gives it silently.
Limits limitsOf(HardwareProfileRef *profile, bool phasedArray, const hmi::param::Leaf *pulseWidth,
                hmi::param::Param *selections);
// The voltage on the step's grid: sign(v) * s * trunc((|v| + f * s) / s);
// the fixed voltage for a step of 0.
double snapped(double voltage, double step);
// How many times the step is multiplied by ten before it is whole, at most
// the most decimals.
int decimalsFor(double step);
// The member of a phased-array group is enabled while the configuration
// mode is not 2, the other while it is not 1; outside a configuration root
// both are.
bool isEnabledByMode(const hmi::param::Param *member, bool phasedArray);
// The group's three voltage entries below a profile.
QStringList watchedPaths(bool phasedArray);

} // namespace pulservoltage
