#pragma once

#include "param/enums/schemaenumtypes.h" // the type's declaration in the schema list

// The kind of a view's parameter structure, its first child. Files rely on
// the numbers.
enum ThreeWayChoiceU : qint32 {
    BaseViewStructure = 0,
    DataViewStructure = 1,
    View3DStructure = 2,
};
