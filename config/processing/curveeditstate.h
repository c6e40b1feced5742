#pragma once

#include "config/processing/curvepoint.h"

#include <QSharedPointer>

class GainCurve;
class SampleAxis;

// What a gain curve keeps between edits: the value range it last read and
// the polyline it last built, with the end index and first point index it
// was built for.
struct CurveEditState
{
    GainCurve *curve = nullptr;
    QSharedPointer<SampleAxis> sampleAxis;
    double rangeMin = 0.0;
    double rangeMax = 0.0;
    CurvePointList cachedPolyline;
    int cachedEnd = 0;
    int cachedFirstIndex = 0;
};
