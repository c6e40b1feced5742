/*
 * Adapts the shared velocity functions to a holder that keeps its own unit code; both conversions
 * first pass that code through shownUnit.
 */
#include "param/units/storedvelocityunitconversion.h"

#include "param/units/selectableunitdisplay.h"

#include "support/unitname.h"

namespace hmi {
namespace param {

double StoredVelocityUnitConversion::toDisplay(int unit, const double &stored)
{
    return velocityToShown(shownUnit(unit), stored);
}

double StoredVelocityUnitConversion::fromDisplay(int unit, const double &shown)
{
    // Without shownUnit, an unset code or a bare time unit would reach the default of
    // velocityFromShown and give 0.
    return velocityFromShown(shownUnit(unit), shown);
}

int StoredVelocityUnitConversion::shownUnit(int unit)
{
    // The time units name the time base of a velocity in mm.
    switch (unit) {
    case Unit::None:
    case Unit::Microsecond:
        return Unit::MillimetrePerMicrosecond;
    case Unit::Second:
        return Unit::MillimetrePerSecond;
    // Inch units stay as stored, and the unit system is not consulted, unlike in
    // velocityShownUnit.
    default:
        return unit;
    }
}

void StoredVelocityUnitConversion::acceptUnit(const Param &holder, int unit)
{
    checkUnitChoice(holder, unit,
                    {Unit::MillimetrePerMicrosecond, Unit::MillimetrePerSecond, Unit::InchPerMicrosecond,
                     Unit::InchPerSecond, Unit::Microsecond, Unit::Second},
                    "velocity");
}

} // namespace param
} // namespace hmi
