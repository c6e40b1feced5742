#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The kind of a display axis: which coordinate of a cursor point a view puts
// along one side. Layouts store the numbers of the links between cursor
// points, and the linkable readings of a point answer theirs. The last
// value has no display axis: it names the sample index of a point.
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
