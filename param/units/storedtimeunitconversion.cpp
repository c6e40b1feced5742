#include "param/units/storedtimeunitconversion.h"

#include "param/core/param.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include <QLatin1String>

namespace hmi {
namespace param {

namespace {

const int kNanoseconds = 20;
const int kMicroseconds = 21;
const int kSeconds = 22;

const double kNanosecondsPerMicrosecond = 1000.0;
const double kMicrosecondsPerSecond = 1000000.0;

} // namespace

double StoredTimeUnitConversion::toDisplay(int unit, const double &stored)
{
    if (unit == kNanoseconds)
        return stored * kNanosecondsPerMicrosecond;
    if (unit == kSeconds)
        return stored / kMicrosecondsPerSecond;
    return stored;
}

double StoredTimeUnitConversion::fromDisplay(int unit, const double &shown)
{
    if (unit == kNanoseconds)
        return shown / kNanosecondsPerMicrosecond;
    if (unit == kSeconds)
        return shown * kMicrosecondsPerSecond;
    return shown;
}

int StoredTimeUnitConversion::shownUnit(int unit)
{
    return unit == kNanoseconds || unit == kSeconds ? unit : kMicroseconds;
}

void StoredTimeUnitConversion::acceptUnit(const Param &holder, int unit)
{
    if (unit == kNanoseconds || unit == kMicroseconds || unit == kSeconds)
        return;
    throw HException(holder.path() + QLatin1String(": cannot show the time in the unit \"")
                         + unitName(unit) + QLatin1String("\""),
                     HException::Internal);
}

} // namespace param
} // namespace hmi
