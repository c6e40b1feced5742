/*
 * Ties display sources to the unit-system preference, but only where the parameter tree has one.
 */
#include "config/encoders/encodervalueleaf.h"

#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/units/unitsystem.h"

namespace encodervalueleaf {

bool hasUnitSystem()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    return root && root->findChild(hmi::param::StandardNames::prefs());
}

bool showsImperial()
{
    // The test comes first so that isImperialDisplay() is not called in a tree without the
    // preference.
    return hasUnitSystem() && hmi::param::isImperialDisplay();
}

void followUnitSystem(hmi::param::Param *displaySource)
{
    if (hasUnitSystem())
        hmi::param::watchUnitSystemParam(displaySource);
}

} // namespace encodervalueleaf
