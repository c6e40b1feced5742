#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The kind of a scan: one per registered scan type of the scan list, the
// value of the scan structure's computed kind. Files and the scan elements'
// kind answers rely on the numbers.
enum SevenWayChoiceC : qint32 {
    BeamScanKind = 0,
    // The secondary TFM scan, a variant of the scan element.
    SecondaryTfmScanKind = 1,
    // A plain scan: its element ranges and beam count are not offered.
    PlainScanKind = 2,
    // The TOFD scan: a plain scan with a transmitting and a receiving probe.
    TofdScanKind = 3,
    TfmScanKind = 4,
    FmcScanKind = 5,
    ScanTypeOmegaKind = 6,
    // Not a value of the leaf: what a scan element answers while it cannot
    // tell its kind yet.
    UndeterminedScanKind = 7,
};
