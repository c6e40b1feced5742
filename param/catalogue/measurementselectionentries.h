#pragma once

// The choice of a reading for the measurement table: a reference, named by
// the table "measureItemSelection", to one entry of the file's published
// readings, its container. X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/pairparams.h"

using MeasureItemSelectionParent = hmi::param::NameTagPairLeaf;

// Editable in every operating mode and while the file holds acquisition
// data: choosing what the table shows changes nothing of the file.
#define QUILLON_MEASUREMENT_SELECTION_ENTRIES(X)                                                                       \
    X(MeasureItemSelection, MeasureItemSelectionParent,                                                                \
      QUILLON_LABEL("Measurement Selection") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree \
                                                           | EditorBinding | EditableWithAcquisitionData))

namespace Parameter {
QUILLON_MEASUREMENT_SELECTION_ENTRIES(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter
