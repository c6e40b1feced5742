#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The unit system of the display, the preference "unitSystem": stored values
// never change with it. Files rely on the numbers.
enum TwoWayChoiceY : qint32 {
    // Values are shown in their stored units.
    MetricUnitSystem = 0,
    // Values are shown converted to imperial units.
    ImperialUnitSystem = 1,
};
