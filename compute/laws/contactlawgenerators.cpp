/*
 * Sets the beam angle that ends each contact law, either from the steering angle, from the focal
 * offset or from the fixed start angle.
 */
#include "compute/laws/contactlawgenerators.h"

#include <cmath>

void ContactSweepSoundPathGenerator::finishLaw(LawSide &side, double angle, const Point3D &) const
{
    side.beamAngle = angle;
}

void ContactLinearSoundPathGenerator::finishLaw(LawSide &side, double angle, const Point3D &) const
{
    side.beamAngle = angle;
    // The focal point was set from the reference point just before, so this shift adds to it, and
    // the third point copied afterwards follows.
    side.focalPoint.y() -= params().indexOffset;
}

void ContactSweepTrueDepthGenerator::finishLaw(LawSide &side, double, const Point3D &offset) const
{
    // For a positive focal distance this gives the steering angle back: angle 0.5 and f 10 make
    // the offset (5.46, 0, 10), and atan2(5.46, 10) is 0.5.
    side.beamAngle = std::atan2(offset.x(), offset.z());
}

void ContactLinearTrueDepthGenerator::finishLaw(LawSide &side, double, const Point3D &) const
{
    // The step is 0 here, so startAngle is the steering angle of every law.
    side.beamAngle = params().startAngle;
}

void ContactSweepProjectionGenerator::finishLaw(LawSide &side, double, const Point3D &offset) const
{
    side.beamAngle = std::atan2(offset.x(), offset.z());
}

void ContactLinearProjectionGenerator::finishLaw(LawSide &side, double, const Point3D &) const
{
    side.beamAngle = params().startAngle;
}
