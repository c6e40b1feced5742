/*
 * Gives each law the straight beam of a single element, with angles taken from the probe's wedge
 * rather than from a focusing. The law number is first mapped to an element, whose centre then
 * fixes the entry and focal points. An element beyond the probe throws in mid-loop, when the laws
 * before it are already written.
 */
#include "compute/laws/elementbeamgenerator.h"

#include "compute/laws/focallawstatus.h"

#include <cmath>

int ElementBeamGenerator::elementOfLaw(int law) const
{
    const BeamSetParams &p = params();
    // Taken in 64 bits so that the range and the sum with the law number cannot overflow an int.
    const qint64 first = p.firstElement1;
    const qint64 count = qint64(p.lastElement1) - first + 1;
    // With elements 4 to 7, count is 4: law 9 of a pair table belongs to element 4 + 9 / 4 = 6.
    // The test for count <= 0 also keeps the division from a zero divisor.
    const qint64 element = p.perElementLaws || count <= 0 ? first + law : first + law / count;
    const int probeElements = receiveProbe().placement.elements().size();
    if (element >= probeElements)
        throw FocalLawStatus{FocalLawStatus::EmptyElementRange, LawSetup::ReceiveSide, probeElements};
    return int(element);
}

void ElementBeamGenerator::compute()
{
    const BeamSetParams &p = params();
    const ProbeDescription &probe = receiveProbe().description;
    FocalLaws &table = laws();
    for (int k = 0; k < table.size(); ++k) {
        const Point3D &position = receiveProbe().placement.element(elementOfLaw(k)).centre;
        LawSide &side = table[k].receive;
        // The centre's height above z = 0 sets the sideways travel: z = -10 at 45 degrees enters
        // 10 further along x, with y unchanged.
        side.entryPoint =
            Point3D(position.x() + std::abs(position.z()) * std::tan(probe.wedgeAngle), position.y(), 0.0);
        side.focalPoint = Point3D(side.entryPoint.x() + std::tan(probe.secondWedgeAngle) * p.partThickness,
                                  position.y(), p.partThickness);
        side.thirdPoint = side.focalPoint;
        side.pathLength = p.partThickness;
        setLawAngle(side.incidenceAngleDeg, side.incidenceAngle, probe.wedgeAngle);
        setLawAngle(side.refractedAngleDeg, side.refractedAngle, probe.secondWedgeAngle);
        side.beamAngle = probe.secondWedgeAngle;
    }
}
