#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// What a configuration drives, computed from its probes and scans: the
// product profile's sections and presets are chosen by it. Files rely on the
// numbers.
enum ThreeWayChoiceD : qint32 {
    BothChannelsConfigMode = 0,
    // No conventional probe and no scan of PlainScanKind or TofdScanKind.
    PhasedArrayOnlyConfigMode = 1,
    // Every probe conventional, every scan of PlainScanKind or TofdScanKind.
    ConventionalOnlyConfigMode = 2,
};
