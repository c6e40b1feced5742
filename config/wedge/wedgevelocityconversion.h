#pragma once

#include "config/encoders/encodervalueleaf.h"         // the unit system, metric in a tree without it
#include "param/units/storedvelocityunitconversion.h" // the velocity units' factors

#include "support/unitname.h"

// A velocity stored in mm/µs, shown in mm/µs or in/µs by the unit system;
// metric in a tree without the preference.
struct WedgeVelocityConversion
{
    static int shownUnit()
    {
        return encodervalueleaf::showsImperial() ? Unit::InchPerMicrosecond : Unit::MillimetrePerMicrosecond;
    }
    static double toDisplay(int, const double &stored)
    {
        return hmi::param::StoredVelocityUnitConversion::toDisplay(shownUnit(), stored);
    }
    static double fromDisplay(int, const double &shown)
    {
        return hmi::param::StoredVelocityUnitConversion::fromDisplay(shownUnit(), shown);
    }
    template <typename Owner>
    static int unitCode(int, const Owner &)
    {
        return shownUnit();
    }
};
