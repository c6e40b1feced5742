#pragma once

#include <QList>

// One point of a curve over a scan's sample axis: its position in axis
// units, the sample index at which it falls, and the curve's value there.
struct CurvePoint
{
    double position = 0.0;
    int sampleIndex = 0;
    double value = 0.0;

    bool operator==(const CurvePoint &other) const
    {
        return position == other.position && sampleIndex == other.sampleIndex && value == other.value;
    }
    bool operator!=(const CurvePoint &other) const { return !(*this == other); }
};

// Each point is held on its own by an implicitly shared list.
using CurvePointList = QList<CurvePoint>;
