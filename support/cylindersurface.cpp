/*
 * Cuts a ray with a closed, finite cylinder and finds normals and nearest wall points from the
 * cylinder's axis. The ray is expressed in a frame of the unit axis and two vectors across it, so
 * the wall becomes a circle and the caps two planes at -h and h from the centre. The up to two
 * crossings come back in ascending order, and the intersection picks one of them.
 */
#include "support/cylindersurface.h"

#include <Eigen/Geometry> // the cross product

#include <algorithm>
#include <cmath>

namespace {

bool isBetween(double t, double a, double b)
{
    return std::min(a, b) <= t && t <= std::max(a, b);
}

} // namespace

// Expects a unit vector; the second result is a unit vector only then. Dividing by the larger of x
// and y, paired with z, keeps l above zero: (0, 0, 1) gives (-1, 0, 0) and (0, -1, 0).
std::pair<Vec3f, Vec3f> orthonormalBasis(const Vec3f &a)
{
    Vec3f e1;
    if (std::abs(a.x()) >= std::abs(a.y())) {
        const double l = std::sqrt(double(a.x()) * a.x() + double(a.z()) * a.z());
        e1 = Vec3f(float(-a.z() / l), 0.0f, float(a.x() / l));
    } else {
        const double l = std::sqrt(double(a.y()) * a.y() + double(a.z()) * a.z());
        e1 = Vec3f(0.0f, float(a.z() / l), float(-a.y() / l));
    }
    return {e1, a.cross(e1)};
}

CylinderSurface::~CylinderSurface() = default;

CylinderSurface::RayParameters CylinderSurface::rayParameters(const Vec3f &origin, const Vec3f &direction) const
{
    RayParameters result;
    // Keeps the two parameters ascending and returns true once both places are taken; the array
    // has no third, so callers must stop there.
    auto append = [&result](double t) {
        result.t[result.count++] = t;
        if (result.count == 2 && result.t[0] > result.t[1])
            std::swap(result.t[0], result.t[1]);
        return result.count == 2;
    };

    const Vec3f axis = m_axisEnd - m_centre;
    const Vec3f a = unitVector(axis);
    const auto basis = orthonormalBasis(a);
    const double h = double(axis.norm()) * cylinderHalfLengthFactor;
    const Vec3f q = origin - m_centre;
    const double z = a.dot(q);
    const double u = basis.first.dot(q);
    const double v = basis.second.dot(q);
    const double r2 = double(m_radius) * m_radius;
    const double s = a.dot(direction);

    if (std::abs(s) >= axisParallelLimit) {
        // Along the axis: through both caps, or past the cylinder.
        if (r2 - u * u - v * v < 0.0)
            return result;
        // With z = -8, h = 5 and s = 1 the ray enters at 3 and leaves at 13.
        append(s > 0.0 ? -h - z : z - h);
        append(s > 0.0 ? h - z : z + h);
        return result;
    }

    const double du = basis.first.dot(direction);
    const double dv = basis.second.dot(direction);
    const double alpha = du * du + dv * dv;
    const double beta = u * du + v * dv;
    const double gamma = u * u + v * v - r2;
    // A quarter of the discriminant of alpha t² + 2 beta t + gamma = 0. Radius 2, u = -5, du = 1
    // and v = dv = 0 give delta 4 and the roots 3 and 7.
    const double delta = beta * beta - alpha * gamma;

    // Across the axis z stays constant along the ray, and the cap parameters below would divide by
    // an s near zero.
    if (std::abs(s) <= tangentEpsilon) {
        if (std::abs(z) > h || delta < 0.0)
            return result;
        if (delta > tangentEpsilon) {
            append((-beta - std::sqrt(delta)) / alpha);
            append((std::sqrt(delta) - beta) / alpha);
        } else {
            append(-beta / alpha);
        }
        return result;
    }

    // Oblique: the caps first, then the wall between the two cap planes.
    const double tLow = (-h - z) / s;
    const double tHigh = (h - z) / s;
    auto inDisc = [&](double t) {
        const double pu = t * du + u;
        const double pv = t * dv + v;
        return pu * pu + pv * pv <= r2;
    };
    if (inDisc(tLow))
        append(tLow);
    if (inDisc(tHigh) && append(tHigh))
        return result;
    if (delta < 0.0)
        return result;
    if (delta > tangentEpsilon) {
        // When s is negative tLow exceeds tHigh, so the range test takes its bounds in either
        // order.
        for (double t : {(-beta - std::sqrt(delta)) / alpha, (std::sqrt(delta) - beta) / alpha}) {
            if (isBetween(t, tLow, tHigh) && append(t))
                return result;
        }
    } else if (isBetween(-beta / alpha, tLow, tHigh)) {
        append(-beta / alpha);
    }
    return result;
}

float CylinderSurface::intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const
{
    const Vec3f direction = unitVector(to - from);
    const RayParameters parameters = rayParameters(from, direction);
    double kept[2];
    int count = 0;
    for (int i = 0; i < parameters.count; ++i) {
        if (parameters.t[i] > cylinderHalfLengthFactor)
            kept[count++] = parameters.t[i];
    }
    if (count == 0)
        return noHit;
    // A single kept crossing is the answer whichever side is asked for, as when the ray starts
    // inside.
    const double t = count == 2 && farSide() ? kept[1] : kept[0];
    hit = from + direction * float(t);
    return distance3D(from, hit);
}

Vec3f CylinderSurface::normalAt(const Vec3f &point) const
{
    return unitVector(point - axisPoint(point));
}

Vec3f CylinderSurface::projectOnto(const Vec3f &point) const
{
    const Vec3f onAxis = axisPoint(point);
    return onAxis + unitVector(point - onAxis) * m_radius;
}

// The foot of the perpendicular on the endless axis line, not limited to the stretch between the
// caps.
Vec3f CylinderSurface::axisPoint(const Vec3f &point) const
{
    const Vec3f a = unitVector(m_axisEnd - m_centre);
    return m_centre + a * a.dot(point - m_centre);
}

// The caller owns the copy.
CylinderSurface *CylinderSurface::clone() const
{
    return new CylinderSurface(*this);
}
