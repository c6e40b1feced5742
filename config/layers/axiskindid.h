#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The kind of a display axis: which coordinate of a cursor point a view puts
// along one side. Layouts name the kind of each link between cursor points
// by its value name, and each linkable reading of a point answers its own
// kind. The last value has no display axis: the sample index of a point.
enum TenWayChoice : qint32 {
    XAxisKind = 0,
    YAxisKind = 1,
    // The depth.
    ZAxisKind = 2,
    FocalLawAxisKind = 3,
    MetalPathAxisKind = 4,
    AmplitudeAxisKind = 5,
    // The scan axis.
    SecondYAxisKind = 6,
    SecondXAxisKind = 7,
    PlainAxisKind = 8,
    SampleIndexAxisKind = 9,
};
