#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The computed type of a wedge: the value of the wedge structure's "type"
// member, which the variants answer with their kind. Files and the summary
// rely on the numbers.
enum ThreeWayChoiceP : qint32 {
    NoWedgeType = 0,
    // The angled wedge: it alone refracts its beam and allows the shear wave.
    AngledWedgeType = 1,
    SecondWedgeType = 2,
    // Not a value of the leaf: what a wedge answers while its kind cannot be
    // computed yet.
    UncomputedWedgeType = 3,
};
