#include "compute/laws/refractedbeamgenerator.h"

#include "compute/laws/focallawstatus.h"

#include <cmath>

double RefractedBeamGenerator::refractedAngle() const
{
    const ProbeDescription &probe = receiveProbe().description;
    const double sine = std::sin(probe.wedgeAngle) * params().partVelocity / probe.wedgeVelocity;
    // Written so that a sine that is not a number is refused as well.
    if (!(std::abs(sine) <= 1.0))
        throw qint32(FocalLawStatus::BeyondCriticalAngle);
    return std::asin(sine);
}

double RefractedBeamGenerator::steeringAngle(int) const
{
    return refractedAngle();
}

void RefractedBeamGenerator::finishLaw(LawSide &side, double angle) const
{
    setLawAngle(side.refractedAngleDeg, side.refractedAngle, angle);
}
