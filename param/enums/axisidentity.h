#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// Which of the two encoder axes an axis structure is. Files rely on the
// numbers.
enum TwoWayChoiceU : qint32 {
    ScanAxisIdentity = 0,
    IndexAxisIdentity = 1,
};
