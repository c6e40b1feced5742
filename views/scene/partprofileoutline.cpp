#include "views/scene/partprofileoutline.h"

#include <QtMath>

#include <cmath>

namespace partprofileoutlinedetail {

// The corners in the order they are built: the left side's top and bottom,
// then the right side's.
constexpr int kCornerOrder[] = {0, 2, 1, 3};
constexpr int kTopRight = 1;
constexpr int kBottomLeft = 2;

bool isLeft(int corner)
{
    return corner == 0 || corner == kBottomLeft;
}

bool isTop(int corner)
{
    return corner < kBottomLeft;
}

} // namespace partprofileoutlinedetail

void PartProfileOutline::build()
{
    using namespace partprofileoutlinedetail;
    m_lines.clear();
    m_arcs.clear();
    const bool hasWeld = weld.kind != 0;
    if (hasWeld && centreLine)
        m_lines.append(QLineF(weldCentre, top, weldCentre, top + height));
    double depth = 0.0;
    for (int leg = 1; leg <= legs; ++leg) {
        m_lines.append(QLineF(left, depth, left + width, depth));
        if (hasWeld) {
            // The first leg upright, the next mirrored, and so on.
            const bool mirrored = leg % 2 == 0;
            for (int corner : kCornerOrder)
                buildCorner(corner, depth, mirrored);
            buildRootFace(-1, depth, mirrored);
            buildRootFace(1, depth, mirrored);
        }
        depth += thickness;
    }
    m_lines.append(QLineF(left, depth, left + width, depth));
}

void PartProfileOutline::buildCorner(int corner, double depth, bool mirrored)
{
    using namespace partprofileoutlinedetail;
    const WeldBevelShape &bevel = weld.bevels[corner];
    const double side = (isLeft(corner) != weldReversed) ? -1.0 : 1.0;
    const bool onTop = isTop(corner) != mirrored;
    const double surface = onTop ? depth : depth + thickness;
    // Into the part from the surface.
    const double inward = onTop ? 1.0 : -1.0;
    const QPointF root(weldCentre + side * weld.rootGap / 2, surface + inward * bevel.height);
    if (!weld.curved) {
        const double spread = bevel.height * std::tan(bevel.angle * radiansPerDegree);
        m_lines.append(QLineF(QPointF(weldCentre + side * (weld.rootGap / 2 + spread), surface), root));
        return;
    }
    // A curved bevel: the arc about its centre from the level of the centre
    // on the outer side to where the circle meets the surface. No circle,
    // no arc; an offset beyond the radius meets the surface at the top.
    if (bevel.radius == 0.0 || !std::isfinite(bevel.radius))
        return;
    const QPointF centre(weldCentre + side * (weld.rootGap / 2 + bevel.offsetX), surface + inward * bevel.offset);
    const double ratio = qBound(-1.0, bevel.offset / bevel.radius, 1.0);
    const double meets = qRadiansToDegrees(std::asin(ratio));
    const double r = std::abs(bevel.radius);
    OverlayArc arc;
    arc.rect = QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    arc.startAngle = side > 0 ? 0 : 180 * arcUnitsPerDegree;
    // Counter-clockwise is up on the scene: towards a surface above the
    // centre on the right, below it on the left.
    arc.spanAngle = int(std::lround(meets * arcUnitsPerDegree * side * inward));
    m_arcs.append(arc);
    m_lines.append(QLineF(QPointF(centre.x() + side * r, centre.y()), root));
}

void PartProfileOutline::buildRootFace(int side, double depth, bool mirrored)
{
    // The face between the root ends of the side's top and bottom bevels.
    const int topCorner = (side < 0) != weldReversed ? 0 : partprofileoutlinedetail::kTopRight;
    const double topEnd = weld.bevels[topCorner].height;
    const double bottomEnd = thickness - weld.bevels[topCorner + partprofileoutlinedetail::kBottomLeft].height;
    if (bottomEnd <= topEnd)
        return;
    const double x = weldCentre + side * weld.rootGap / 2;
    const double y1 = mirrored ? depth + thickness - topEnd : depth + topEnd;
    const double y2 = mirrored ? depth + thickness - bottomEnd : depth + bottomEnd;
    m_lines.append(QLineF(x, y1, x, y2));
}
