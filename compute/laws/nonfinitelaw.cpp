/*
 * Walks the table in order and stops at the first bad law, so the index reported is the lowest
 * one. An empty table counts as success.
 */
#include "compute/laws/nonfinitelaw.h"

#include <cmath>
#include <initializer_list>

namespace {

// Infinity fails as NaN does. Inactive elements are tested like active ones, so whoever fills a
// law must leave finite values, such as zero points, in the elements it does not use.
bool nonFiniteLawSideIsFinite(const LawSide &side)
{
    for (const Point3D *point : {&side.focalPoint, &side.thirdPoint, &side.pipePoint, &side.entryPoint,
                                 &side.pipeExitPoint, &side.referencePoint}) {
        if (!point->allFinite())
            return false;
    }
    for (double value : {side.incidenceAngleDeg, side.incidenceAngle, side.refractedAngleDeg, side.refractedAngle,
                         side.beamAngle, side.pathLength}) {
        if (!std::isfinite(value))
            return false;
    }
    for (const LawElement &element : side.elements) {
        if (!element.position.allFinite() || !element.entryPoint.allFinite() || !element.exitPoint.allFinite()
            || !std::isfinite(element.pathLength))
            return false;
    }
    return true;
}

} // namespace

FocalLawStatus nonFiniteLawStatus(const FocalLaws &laws)
{
    for (int k = 0; k < laws.size(); ++k) {
        const FocalLaw &law = laws.at(k);
        if (!nonFiniteLawSideIsFinite(law.transmit) || !nonFiniteLawSideIsFinite(law.receive))
            return FocalLawStatus{FocalLawStatus::ComputationThrew, k, FocalLawStatus::NonFiniteGeometry};
    }
    return FocalLawStatus{};
}
