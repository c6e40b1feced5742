/*
 * Adapts the shared level functions to a holder that keeps its own unit code, resolving that code
 * before each conversion.
 */
#include "param/units/storedlevelunitconversion.h"

#include "param/units/selectableunitdisplay.h"

#include "support/unitname.h"

namespace hmi {
namespace param {

double StoredLevelUnitConversion::toDisplay(int unit, const double &stored)
{
    return levelToShown(shownUnit(unit), stored);
}

double StoredLevelUnitConversion::fromDisplay(int unit, const double &shown)
{
    return levelFromShown(shownUnit(unit), shown);
}

int StoredLevelUnitConversion::shownUnit(int unit)
{
    // A stored length unit is kept as chosen, whereas levelShownUnit would swap it to follow the
    // unit system.
    return unit == Unit::None ? Unit::Percent : unit;
}

void StoredLevelUnitConversion::acceptUnit(const Param &holder, int unit)
{
    checkUnitChoice(holder, unit, {Unit::Millimetre, Unit::Inch, Unit::Decibel, Unit::Percent}, "level");
}

} // namespace param
} // namespace hmi
