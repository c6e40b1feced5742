/*
 * Turns data points into a pixel polyline by running each coordinate backwards through a linear
 * transform of its side, and puts that polyline with its colour into a view's geometry.
 */
#include "views/framework/overlaycurve.h"

#include "views/framework/viewgeometry.h"

#include "config/views/valuetransform.h"

#include <QPolygonF>

namespace {

// The end of the unit span onto which a side's range is laid.
constexpr double unitSpan = 1.0;

ValueTransform sideTransform(const OverlayCurve::SideRange &side)
{
    ValueTransform transform;
    // Fractions map to values here, so callers use the inverse. For a side from 10 to 30, value 15
    // gives 0.25, which is pixel 50 of a width of 200.
    transform.setLinear(Point2D(0.0, side.start), Point2D(unitSpan, side.end));
    return transform;
}

} // namespace

const QColor &OverlayCurve::color()
{
    static const QColor overlay(0, 255, 0, 64);
    return overlay;
}

QPolygon OverlayCurve::pixels(const QVector<QPointF> &points, const SideRange &side1, const SideRange &side2, int width,
                              int height)
{
    const ValueTransform down = sideTransform(side2);
    const ValueTransform across = sideTransform(side1);
    QPolygonF polyline;
    polyline.reserve(points.size());
    for (const QPointF &point : points)
        polyline.append(QPointF(across.inverse(point.x()) * width, down.inverse(point.y()) * height));
    // Rounds to whole pixels; points outside the ranges are not clamped.
    return polyline.toPolygon();
}

void OverlayCurve::store(ViewGeometry &geometry, const QPolygon &polyline, const QColor &color)
{
    geometry.polygons = {polyline};
    geometry.polygonColors = {color.rgba()};
}
