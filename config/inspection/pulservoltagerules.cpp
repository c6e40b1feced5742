#include "config/inspection/pulservoltagerules.h"
#include "config/inspection/hardwareprofile.h"
#include "config/inspection/hardwareprofileref.h"

#include "config/configroot.h"

#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/devices/hardwareentrygroup.h"
#include "param/devices/hardwarevaluelist.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QVariant>

#include <cmath>

namespace pulservoltage {

Limits limitsOf(HardwareProfileRef *profile, bool phasedArray, const hmi::param::Leaf *pulseWidth,
                hmi::param::Param *selections)
{
    Limits limits;
    // No profile designated (no list, or nothing in it): nothing to report.
    if (!profile || !profile->container() || profile->value().isEmpty())
        return limits;
    try {
        hmi::param::HardwareEntryGroup *group = hardwareprofile::channelGroup(profile->target(), phasedArray);
        if (!group)
            return limits;
        limits.fromProfile = true;
        limits.step = group->voltageStep().value();
        limits.minimum = group->minVoltage().value();
        const double rate = pulseWidth ? pulseWidth->variantValue().toDouble() : 0.0;
        limits.maximum = group->curve().curves().maximumFor(rate, selections);
    } catch (const HException &e) {
        logError(QStringLiteral("Pulser voltage of %1: %2").arg(profile->path(), e.message()));
        limits = Limits();
    }
    return limits;
}

double snapped(double voltage, double step)
{
    if (step == 0.0)
        return kZeroStepVoltage;
    const double steps = std::trunc((std::fabs(voltage) + kStepFraction * step) / step);
    return std::copysign(step * steps, voltage);
}

int decimalsFor(double step)
{
    int decimals = 0;
    double scaled = std::fabs(step);
    while (decimals < kMostDecimals && std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled)) {
        scaled *= 10.0;
        ++decimals;
    }
    return decimals;
}

bool isEnabledByMode(const hmi::param::Param *member, bool phasedArray)
{
    try {
        return phasedArray ? ConfigRoot::stateIsNotTwo(member) : ConfigRoot::stateIsNotOne(member);
    } catch (const HException &) {
        // A section outside a configuration root has no mode.
        return true;
    }
}

QStringList watchedPaths(bool phasedArray)
{
    const QString group = phasedArray ? QStringLiteral("pa/") : QStringLiteral("ut/");
    return {group + QStringLiteral("voltageStep"), group + QStringLiteral("minVoltage"),
            group + QStringLiteral("maxVoltage")};
}

} // namespace pulservoltage
