#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The scan type the user chooses: each value stands for a scan kind
// (param/enums/scankind.h) with its separate-receiver and kind-variant flags.
// Files rely on the numbers.
enum ElevenWayChoice : qint32 {
    BeamScanUserType = 0,
    SeparateReceiverBeamScanUserType = 1,
    SecondaryTfmScanUserType = 2,
    SeparateReceiverSecondaryTfmScanUserType = 3,
    // The single-element scans, which instruments without them refuse
    // together: the plain scan, with or without a separate receiver, and the
    // TOFD scan.
    PlainScanUserType = 4,
    SeparateReceiverPlainScanUserType = 5,
    TofdScanUserType = 6,
    // The secondary TFM scan with its kind-variant flag.
    SecondaryTfmVariantScanUserType = 7,
    // The kind that the TFM result writer sets.
    TfmScanUserType = 8,
    // Never offered, though the value test takes it.
    FmcScanUserType = 9,
    OmegaScanUserType = 10,
};
