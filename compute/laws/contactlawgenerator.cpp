/*
 * Steers the receive side of each law, starting from a reference point that must already be set.
 * The subclass supplies the angle step, the focal offset and the finishing step, and the offset
 * helpers here are what it chooses from. The offset is computed once per law and handed on, so the
 * finishing step can derive the beam angle from it.
 */
#include "compute/laws/contactlawgenerator.h"

#include "compute/laws/focallawstatus.h"

#include <cmath>

void ContactLawGenerator::compute()
{
    FocalLaws &table = laws();
    const double increment = step();
    for (int k = 0; k < table.size(); ++k) {
        LawSide &side = table[k].receive;
        const double angle = params().startAngle + k * increment;
        const Point3D offset = focalOffset(angle);
        side.entryPoint = side.referencePoint;
        side.focalPoint = side.referencePoint + offset;
        finishLaw(side, angle, offset);
        // Copied last because finishLaw may have moved the focal point.
        side.thirdPoint = side.focalPoint;
    }
}

Point3D ContactLawGenerator::soundPathOffset(double angle) const
{
    const double f = params().focalDistance;
    return Point3D(f * std::sin(angle), 0.0, f * std::cos(angle));
}

Point3D ContactLawGenerator::trueDepthOffset(double angle) const
{
    const double f = params().focalDistance;
    return Point3D(std::tan(angle) * f, 0.0, f);
}

Point3D ContactLawGenerator::projectionOffset(double angle) const
{
    const double f = std::abs(params().focalDistance);
    const double x = params().startAngle <= 0.0 ? -f : f;
    const double z = x / std::tan(angle);
    // With startAngle -0.5 and f 10, x is -10: angle -0.5 gives z = 18.3, but angle 0.1 gives z =
    // -99.7 and throws.
    if (z < 0.0)
        throw qint32(FocalLawStatus::FocalPointAboveEntry);
    return Point3D(x, 0.0, z);
}
