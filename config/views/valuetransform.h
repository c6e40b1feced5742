#pragma once

#include "support/axisconversion.h" // the mappings' base class
#include "support/pointtypes.h"     // the points of a linear map

#include <QList>
#include <QSharedPointer> // the mapping is shared between copies
#include <QString>

class PartGeometryMapping;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The conversion of values between two axes, as views and rulers hold one
// per axis: a mapping object, shared between copies and never changed once
// built, with the kind of mapping, a reference offset and a flag that belong
// to each transform. Without a mapping the transform is the identity of
// kind none, and its mappings answer 0.
class ValueTransform
{
public:
    enum Kind {
        Linear = 0,
        ScanGeometry = 1,
        PartGeometry = 2,
        None = 3
    };

    // A mapping: forward, its inverse and the rate of change of forward.
    class Mapping : public AxisConversion
    {
    public:
        virtual double forward(double value) const = 0;
        virtual double inverse(double value) const = 0;
        virtual double derivative(double value) const = 0;
    };

    ValueTransform() = default;

    bool operator==(const ValueTransform &other) const;
    bool operator!=(const ValueTransform &other) const { return !(*this == other); }

    int kind() const { return m_kind; }
    double offset() const { return m_offset; }
    void setOffset(double offset) { m_offset = offset; }
    bool flag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }
    bool isIdentity() const { return m_mapping.isNull(); }
    // A mapping is set and the kind is scan, respectively part, geometry.
    bool isScanGeometry() const { return m_mapping && m_kind == ScanGeometry; }
    bool isPartGeometry() const { return m_mapping && m_kind == PartGeometry; }

    // The mapping's answers; 0 without a mapping. The linear map throws
    // std::invalid_argument where its points do not define the direction.
    double forward(double value) const;
    double inverse(double value) const;
    double derivative(double value) const;

    // Kind none, the mapping released.
    void clear();
    // Replaces the mapping (a critical line in the log when one was set) and
    // leaves the kind none: the caller sets the kind.
    void setFunction(Mapping *mapping);
    void setKind(Kind kind) { m_kind = kind; }
    // The straight line through the two points, of kind linear.
    void setLinear(const Point2D &p0, const Point2D &p1);
    // The part-geometry map of one beam (wall thickness, outer radius, beam
    // angle, the scan's scaled axis start and range), whose single values
    // map along the straight line through the two points; of kind part
    // geometry.
    void setPartGeometry(double wallThickness, double outerRadius, double beamAngle, double start, double range,
                         const Point2D &p0, const Point2D &p1);

    // The same for the beam of the scan of the open file named by the keys,
    // under the lock: the beam's angle, the scan's axis start and range
    // scaled by its axis mode, the part's wall thickness and outer radius.
    // Throws the parameter tree's exception when the file or the scan is not
    // there, and HException for a beam the scan does not have.
    void setFromPartGeometry(const Point2D &p0, const Point2D &p1, const QString &fileKey, const QString &scanKey,
                             int beam);
    // The depth map of the time-of-flight diffraction scan of the open file
    // named by the keys, under the lock: forward takes a share of the scan's
    // sample axis (0 its first sample, 1 the end of its samples) to the depth
    // below the part's surface, inverse a depth back; of kind scan geometry.
    // It follows the scan's start and range times, the lateral wave's
    // measured and theoretical times, the probes' centre spacing and sound
    // velocity, and on a curved part the outer radius. With convertLength
    // not 0, depths follow the unit-system preference. A scan of another
    // kind has no such map: the transform is cleared, and maps to 0. Throws
    // the parameter tree's exception when the file or the scan is not there.
    void setFromScanGeometry(const QString &fileKey, const QString &scanKey, int convertLength);
    // The scan's axis start and range in lengths by its axis mode m: times
    // the velocity for m 2 and 3, halved for m 0 and 2 (the sound goes and
    // comes back), the range shortened to the samples' n - 1 steps; answers
    // n - 1. The caller holds the lock.
    static int scaledAxisRange(const hmi::param::Param &scan, double &start, double &range);
    // The sound's way there and back counts once.
    static constexpr double roundTripFactor = 0.5;

    // Of kind part geometry only (an empty list, respectively 0, otherwise):
    // the values mapped along the beam and unfolded over its legs; a failure
    // is logged and leaves what was built.
    QList<double> unfoldList(const QList<double> &values) const;
    double partStart() const;
    double partDepthLimit() const;
    double partRange() const;

private:
    // The part-geometry mapping; null for any other.
    const PartGeometryMapping *partMapping() const;

    QSharedPointer<const Mapping> m_mapping;
    double m_offset = 0.0;
    bool m_flag = false;
    int m_kind = None;
};
