#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The encoder set-up of a configuration: which axes are encoded. Files rely
// on the numbers.
enum FourWayChoiceK : qint32 {
    // No encoder: positions follow time.
    NoEncoderSetup = 0,
    // The scan axis alone.
    OneAxisEncoderSetup = 1,
    // The scan and the index axis.
    TwoAxisEncoderSetup = 2,
    // The scan axis of a scan of kind ScanTypeOmegaKind, accepted only while
    // the configuration holds such a scan.
    OmegaScanEncoderSetup = 3,
};
