#pragma once

#include "support/axisconversion.h" // the base class
#include "support/pointtypes.h"     // the point types of the constructor

// The straight-line map through two points (x0, y0) and (x1, y1). Immutable
// after construction, so it may be read from any thread.
class LinearMapping : public AxisConversion
{
public:
    LinearMapping(const Point2D &p0, const Point2D &p1);
    // Both x values first.
    LinearMapping(double x0, double x1, double y0, double y1);
    ~LinearMapping() override;

    // True for a mapping of the same dynamic type through exactly the same
    // points; a subclass that adds members compares them in its own
    // override.
    bool equals(const AxisConversion *other) const override;
    // y for x; throws std::invalid_argument when x0 and x1 coincide.
    virtual double map(double x) const;
    // x for y; throws std::invalid_argument when y0 and y1 coincide.
    virtual double mapBack(double y) const;
    // (y1 - y0) / (x1 - x0), unchecked.
    virtual double slope() const;

private:
    double m_x0;
    double m_y0;
    double m_x1;
    double m_y1;
};
