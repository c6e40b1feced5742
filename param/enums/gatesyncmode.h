#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// How a gate cursor is placed at each data update, its layer's "syncMode".
// Files rely on the numbers.
enum ThreeWayChoiceC : qint32 {
    // The gate stays where it was put.
    FreeGateSync = 0,
    // The gate follows the peak it finds, keeping its span.
    TrackingGateSync = 1,
    // The gate's start follows the detection of the preceding gate that
    // reads the same view; only where such a gate exists.
    PartnerGateSync = 2,
};
