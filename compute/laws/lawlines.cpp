/*
 * Both functions interpolate from p by the slope, also beyond q: with p at (0, 0) and q at (10,
 * 20), depth 5 gives x 2.5.
 */
#include "compute/laws/lawlines.h"

#include <limits>

double xOnLineAtDepth(const Point3D &p, const Point3D &q, double z)
{
    const double run = q.z() - p.z();
    if (run == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return p.x() + (z - p.z()) * (q.x() - p.x()) / run;
}

double zOnLineAtX(const Point3D &p, const Point3D &q, double x)
{
    const double run = q.x() - p.x();
    if (run == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return p.z() + (x - p.x()) * (q.z() - p.z()) / run;
}
