#include "config/wedge/wedgevariantbeta.h"

#include "param/core/paramlocker.h"

#include <cmath>

namespace {

// The wedge structure's flag that starts the wave mode at shear.
constexpr int kShearStart = 1;
constexpr double kRadiansPerDegree = M_PI / 180.0;

} // namespace

WedgeVariantBeta::WedgeVariantBeta(hmi::param::Param *parent, const QString &name)
    : WedgeParams(parent, name, kShearStart)
{
}

WedgeVariantBeta::~WedgeVariantBeta() = default;

bool WedgeVariantBeta::fillGeometryRecord(WedgeGeometryRecord &record)
{
    hmi::param::ParamLocker locker;
    if (!WedgeParams::fillGeometryRecord(record) || !backHeight()->isValid())
        return false;
    record.backHeight = backHeight()->value();
    if (!cutAngle()->isValid())
        return false;
    record.cutAngle = cutAngle()->value() * kRadiansPerDegree;
    record.refractedAngle = refractedAngle()->value() * kRadiansPerDegree;
    if (!roofAngle()->isValid())
        return false;
    record.roofAngle = roofAngle()->value() * kRadiansPerDegree;
    return true;
}
