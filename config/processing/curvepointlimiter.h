#pragma once

#include <utility>

// Keeps one point of an editable curve (x a sample index, y a value) inside
// the region its neighbours allow: at least a gap away from each of them,
// within a cone of the given slope around each, and inside fixed bounds. A
// value object built on the stack for one edit.
class CurvePointLimiter
{
public:
    struct Point
    {
        double x = 0.0;
        double y = 0.0;
    };

    // Throws std::logic_error when the slope is not positive.
    CurvePointLimiter(double slope, double gap, std::pair<int, int> xBounds, std::pair<double, double> yBounds);

    void setPrevious(const Point &point);
    void setNext(const Point &point);

    std::pair<double, double> yRangeAt(double x) const;
    std::pair<int, int> xRange() const;
    // The x range in which a point of height y stays inside both cones.
    std::pair<int, int> xRangeForY(double y) const;

    // Moves the point into the allowed region: x to the nearer end of its
    // range, then y to the nearer bound at that x.
    void constrain(Point &point) const;
    bool accepts(const Point &point) const;
    void clampXWithOffset(Point &point, int dx) const;
    void clampYWithOffset(Point &point, double dy) const;
    bool withinPreviousCone(const Point &point) const;
    // Whether no point can be placed between the neighbours.
    bool isEmpty() const;

private:
    Point m_previous;
    Point m_next;
    double m_slope;
    double m_gap;
    std::pair<int, int> m_xBounds;
    std::pair<double, double> m_yBounds;
    bool m_hasPrevious = false;
    bool m_hasNext = false;
};
