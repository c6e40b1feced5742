#pragma once

#include "config/layers/axiskindid.h" // the kind it is made with
#include "config/layers/layeraxis.h"  // base class

#include <QColor>

#include <memory> // the handle owns its kind object

class AxisKind;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// A display axis: a value handle that owns one kind object (AxisKind) with
// its settings. Copies own a copy of the kind object with every setting,
// the colour included, so that a copy keeps the colour its source read from
// the appearance settings. Views hold two, rulers one, and cursors and
// layers a pair (AxisPair). The point operations take the parameter lock.
class Axis : public LayerAxis
{
public:
    // A move by this delta moves nothing.
    static constexpr double noMove = 0.0;

    // HException for the sample index, which no axis shows, and for a stored
    // id outside the kinds.
    explicit Axis(TenWayChoice kind);
    Axis(const Axis &other);
    // The new kind object is in place before the old one goes.
    Axis &operator=(const Axis &other);
    ~Axis() override;

    LayerAxis *clone() const override;
    // The same kind with the same settings, its colour and limits included.
    bool operator==(const Axis &other) const;
    bool operator!=(const Axis &other) const { return !(*this == other); }
    int kind() const override;
    int unit() const;
    QColor color() const;
    // The colour at half its value.
    QColor darkColor() const;
    bool showsLabels() const;
    // The z axis adds its scan's offset when a value is set (not moved).
    void setOffsetCorrection(bool on);
    bool offsetCorrection() const;
    // The limits in either order; clampValue keeps the coordinate in them.
    void setLimits(double a, double b);

    void clampValue(CursorMeasurements &point) const override;
    void moveBy(CursorMeasurements &point, double delta) const;
    double value(CursorMeasurements &point) const override;
    void setValue(CursorMeasurements &point, double value) const override;
    // The follower's coordinate follows the leader's from now on and takes
    // its value; points of two files are refused with an error line.
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const;
    hmi::param::Param *watchNode(CursorMeasurements &point) const;
    hmi::param::Param *valueNode(CursorMeasurements &point) const;
    // The smallest move of the point along the axis; 0 for none.
    double step(CursorMeasurements &point) const;

private:
    std::unique_ptr<AxisKind> m_kind;
};
