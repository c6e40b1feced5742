/*
 * Builds the outline of one cut beam, from which the fan is filled. The far corners are first
 * drawn in to the length fraction, then two diagonally opposite corners are shifted if the side
 * edges have an apex.
 */
#include "views/scene/clippedbeamfanpainter.h"

#include "support/intersections.h"

#include <QPolygonF>

#include <utility>

namespace clippedbeamfanpainterdetail {

Point2D pointOf(const QPointF &p)
{
    return Point2D(p.x(), p.y());
}

} // namespace clippedbeamfanpainterdetail

ClippedBeamFanPainter::ClippedBeamFanPainter() = default;

ClippedBeamFanPainter::~ClippedBeamFanPainter() = default;

QPainterPath ClippedBeamFanPainter::beamPath(const BeamQuad &quad) const
{
    using clippedbeamfanpainterdetail::pointOf;
    const double t = m_lengthFraction;
    // At a fraction of 0.5 the far corners lie halfway along the side edges; at 1 they are p1 and
    // p2.
    const QPointF a = quad.p0 + (quad.p1 - quad.p0) * t;
    const QPointF b = quad.p3 + (quad.p2 - quad.p3) * t;
    // The side edges' lines meet at the apex of a sectorial fan; parallel
    // edges (a linear scan) have none and keep their corners.
    double sx = 0.0;
    double sy = 0.0;
    const Optional<Point2D> apex =
        segmentIntersection(std::make_pair(pointOf(quad.p0), pointOf(a)), std::make_pair(pointOf(quad.p3), pointOf(b)));
    if (apex) {
        // With p0 at x = -10 and the apex at x = 0 the shift is 10 x 0.01 = 0.1.
        sx = (apex->x() - quad.p0.x()) * cornerShiftFraction;
        sy = (quad.p2.y() - quad.p1.y()) * cornerShiftFraction;
    }
    QPolygonF polygon;
    // The height of the near corners decides which diagonal moves. With p0 at the larger y, a and
    // p3 shift while p0 and b stay; otherwise p0 and b shift.
    if (quad.p0.y() > quad.p3.y())
        polygon << quad.p0 << QPointF(a.x() - sx, a.y() - sy) << b << QPointF(quad.p3.x() + sx, quad.p3.y() + sy);
    else
        polygon << QPointF(quad.p0.x() + sx, quad.p0.y() + sy) << a << QPointF(b.x() - sx, b.y() - sy) << quad.p3;
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}
