#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The shape of the inspected part, the part section's "partGeometry": flat or
// one of two curved forms. A wedge on the first curved form starts on the
// outer surface, on the second on the inner one.
enum ThreeWayChoiceE : qint32 {
    FlatPartGeometry = 0,
    FirstCurvedPartGeometry = 1,
    SecondCurvedPartGeometry = 2,
};
