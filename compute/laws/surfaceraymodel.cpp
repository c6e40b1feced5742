/*
 * Supplies the values that stand for a ray without an entry; the point is NaN in each coordinate,
 * so it is recognised by a finiteness test, never by comparison.
 */
#include "compute/laws/surfaceraymodel.h"

#include <cmath>
#include <limits>

SurfaceRayModel::~SurfaceRayModel() = default;

Point3D SurfaceRayModel::noEntry()
{
    return Point3D::Constant(std::numeric_limits<double>::quiet_NaN());
}

SurfaceRayModel::PathEntry SurfaceRayModel::noPath()
{
    return {FocalLawStatus{FocalLawStatus::NoEntryPoint, 0, 0}, noEntry()};
}

bool SurfaceRayModel::usableVelocities(double wedgeVelocity, double partVelocity)
{
    return std::isfinite(wedgeVelocity) && std::isfinite(partVelocity) && wedgeVelocity > 0.0 && partVelocity > 0.0;
}
