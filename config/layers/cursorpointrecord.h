#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// The place of a cursor point, held in all its descriptions at once: the
// data indexes (beam and sample, -1 when not set), the positions on the
// view's index and scan axes, three data coordinates, and what the indexes
// give: the amplitude (and a found point's second value), the ultrasound position, the beam angle in degrees and
// whether both indexes are set. A plain value, copied field by field.
struct CursorPointRecord
{
    // The double that stands for "no value": a write of it to a reading is
    // dropped, and a path at it places the point on no beam.
    static constexpr double unsetValue = std::numeric_limits<double>::lowest();

    qint32 beamIndex = -1;
    qint32 sampleIndex = -1;
    double amplitude = 0.0;
    double secondValue = 0.0;
    double indexPosition = 0.0;
    double scanPosition = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double path = 0.0;
    double angle = 0.0;
    quint8 onData = 0;

    // Exact comparison: a NaN field never equals anything, but for the
    // second value, where a NaN is a value no input gives and equals a NaN.
    bool operator==(const CursorPointRecord &other) const
    {
        return beamIndex == other.beamIndex && sampleIndex == other.sampleIndex && amplitude == other.amplitude
            && (secondValue == other.secondValue || (std::isnan(secondValue) && std::isnan(other.secondValue)))
            && indexPosition == other.indexPosition && scanPosition == other.scanPosition && x == other.x
            && y == other.y && z == other.z && path == other.path && angle == other.angle && onData == other.onData;
    }
    bool operator!=(const CursorPointRecord &other) const { return !(*this == other); }
};
