/*
 * Converts a beam profile into sample positions and beam outlines in the x-z plane. Points are
 * appended beam by beam, so sample k of beam b has index b * samplesPerBeam + k, and the quads
 * follow the profile's order, one per segment.
 */
#include "views/scene/beamfangeometry.h"

#include <QPointF>

#include <cmath>

namespace beamfangeometrydetail {

QPointF planar(const Point3D &point)
{
    return QPointF(point.x(), point.z());
}

// Where the ray from the point at the angle meets the line through the
// base point across the direction; the base point for a ray along the line.
QPointF rayAcross(const Point3D &from, double sinAngle, double cosAngle, const Point3D &base, double dirX, double dirZ)
{
    // Both terms scale with the direction's length, so it need not be a unit vector. From (0, 0)
    // with sine 0.6 and cosine 0.8, a base at (0, 10) and direction (0, 1), along is 0.8, gap is
    // 10 and s is 12.5, which gives (7.5, 10).
    const double along = sinAngle * dirX + cosAngle * dirZ;
    const double gap = (base.x() - from.x()) * dirX + (base.z() - from.z()) * dirZ;
    if (std::abs(along) < 1e-12)
        return planar(base);
    const double s = gap / along;
    return QPointF(from.x() + s * sinAngle, from.z() + s * cosAngle);
}

} // namespace beamfangeometrydetail

BeamFanGeometry BeamFanGeometry::of(const BeamProfile &profile, int samplesPerBeam)
{
    using namespace beamfangeometrydetail;
    BeamFanGeometry geometry;
    if (profile.isEmpty() || samplesPerBeam <= 0)
        return geometry;
    geometry.points.reserve(int(qint64(profile.size()) * samplesPerBeam));
    geometry.quads.reserve(profile.size());
    for (const ProfileSegment &segment : profile) {
        const Point3D &nearPoint = segment.nearPoint;
        const Point3D span = segment.farPoint - nearPoint;
        for (int k = 0; k < samplesPerBeam; ++k) {
            // Four samples lie at shares 0.125, 0.375, 0.625 and 0.875, never on the end points.
            const double share = (k + 0.5) / samplesPerBeam;
            geometry.points.append(
                QVector3D(float(nearPoint.x() + share * span.x()), 0.0f, float(nearPoint.z() + share * span.z())));
        }
        const double dirX = segment.axisSin;
        const double dirZ = segment.axisCos;
        // The corners run round the outline: start near, start far, end far, end near.
        // BeamFanPainter draws its centre line from between p0 and p3 to between p1 and p2, so
        // another order would turn the texture.
        BeamQuad quad;
        quad.p0 = rayAcross(segment.startPoint, segment.startSin, segment.startCos, nearPoint, dirX, dirZ);
        quad.p1 = rayAcross(segment.startPoint, segment.startSin, segment.startCos, segment.farPoint, dirX, dirZ);
        quad.p2 = rayAcross(segment.endPoint, segment.endSin, segment.endCos, segment.farPoint, dirX, dirZ);
        quad.p3 = rayAcross(segment.endPoint, segment.endSin, segment.endCos, nearPoint, dirX, dirZ);
        geometry.quads.append(quad);
    }
    return geometry;
}
