/*
 * Writes only the receive side of the first law, whose reference point must be set beforehand;
 * copying to the transmit side is the driver's job.
 */
#include "compute/laws/normalbeamgenerator.h"

void NormalBeamGenerator::compute()
{
    if (laws().isEmpty())
        return;
    LawSide &side = laws()[0].receive;
    side.entryPoint = side.referencePoint;
    side.focalPoint = side.referencePoint + Point3D(0.0, 0.0, params().focalDistance);
    side.thirdPoint = side.focalPoint;
    side.beamAngle = 0.0;
    setLawAngle(side.incidenceAngleDeg, side.incidenceAngle, 0.0);
    setLawAngle(side.refractedAngleDeg, side.refractedAngle, 0.0);
}
