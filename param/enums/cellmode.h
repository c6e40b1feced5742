#pragma once

#include "param/enums/schemaenumtypes.h" // the type's declaration in the schema list

// Where an encoder axis acquires: on the step boundaries, which gives one
// position more than the steps of its distance, or at the centres of the
// cells between them. Files rely on the numbers.
enum TwoWayChoiceW : qint32 {
    StepBoundaryCellMode = 0,
    CellCentreCellMode = 1,
};
