#pragma once

#include "param/enums/schemaenumtypes.h" // the type's declaration in the view list

// What a 3D view shows first: the values of the 3D view's display mode,
// stored in layouts and drag payloads as the item's subtype.
enum EightWayChoiceC : qint32 {
    // The wedge of one probe.
    Wedge3DView = 0,
    Probe3DView = 1,
    Plan3DView = 2,
    // One scan.
    Scan3DView = 3,
    Part3DView = 4,
    Geometry3DView = 5,
    Overall3DView = 6,
    // A kind the views tree does not offer.
    Unoffered3DView = 7,
};
