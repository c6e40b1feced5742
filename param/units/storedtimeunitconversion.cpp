/*
 * Scales times between stored microseconds and the unit code passed in, keeping no state of its
 * own. Codes other than nanoseconds and seconds fall through unscaled in both directions, which
 * matches the microseconds that shownUnit reports for them.
 */
#include "param/units/storedtimeunitconversion.h"

#include "param/units/selectableunitdisplay.h"

#include "support/unitname.h"

namespace hmi {
namespace param {

namespace {

const double kNanosecondsPerMicrosecond = 1000.0;
const double kMicrosecondsPerSecond = 1000000.0;

} // namespace

// A stored 1500 shows as 1500000 in nanoseconds and as 0.0015 in seconds.
double StoredTimeUnitConversion::toDisplay(int unit, const double &stored)
{
    if (unit == Unit::Nanosecond)
        return stored * kNanosecondsPerMicrosecond;
    if (unit == Unit::Second)
        return stored / kMicrosecondsPerSecond;
    return stored;
}

// Must stay the exact inverse of toDisplay, unit by unit.
double StoredTimeUnitConversion::fromDisplay(int unit, const double &shown)
{
    if (unit == Unit::Nanosecond)
        return shown / kNanosecondsPerMicrosecond;
    if (unit == Unit::Second)
        return shown * kMicrosecondsPerSecond;
    return shown;
}

int StoredTimeUnitConversion::shownUnit(int unit)
{
    return unit == Unit::Nanosecond || unit == Unit::Second ? unit : Unit::Microsecond;
}

void StoredTimeUnitConversion::acceptUnit(const Param &holder, int unit)
{
    checkUnitChoice(holder, unit, {Unit::Nanosecond, Unit::Microsecond, Unit::Second}, "time");
}

} // namespace param
} // namespace hmi
