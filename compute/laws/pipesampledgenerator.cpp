#include "compute/laws/pipesampledgenerator.h"

#include "compute/laws/piperayproblem.h"
#include "support/intersections.h"
#include "support/pointconversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The arc is measured from the pipe's top, the arc offset in full.
constexpr double kSampledTopAngle = M_PI / 2;
constexpr double kSampledOffsetScale = 1.0;
// More samples than the masks hold elements would only spend memory: the
// counts come from files.
constexpr qint32 kSampledMaxCount = 4096;
// A root search ends at the jump of a ray problem as well as at its root:
// where its target lies on the outer surface the ray's direction turns over
// as the entry passes the target. A true root leaves less than this.
constexpr double kSampledRootResidual = 1e-6;
// A crossing of the inner circle this close to a path's end is its end.
constexpr double kSampledEndTolerance = 1e-6;

} // namespace

PipeSampledGenerator::PipeSampledGenerator(std::shared_ptr<LawSetup> setup)
    : PipeLawGenerator(std::move(setup))
{
    const BeamSetParams &p = params();
    if (p.arcSampleCount > kSampledMaxCount || p.radialSampleCount > kSampledMaxCount)
        throw std::range_error("The pipe's arc or wall sample count exceeds 4096");
    const double radius = outerRadius();
    m_firstAngle = kSampledTopAngle - (std::abs(p.arcStart) - kSampledOffsetScale * p.arcOffset) / radius;
    m_sampleAngle = p.arcSampleSpacing / radius;
    std::vector<Point2D> arc;
    for (int i = 0; i < p.arcSampleCount; ++i)
        arc.push_back(polarToCartesian(m_firstAngle + m_sampleAngle * i, radius));
    std::vector<Point2D> wall;
    for (int i = 1; i <= p.radialSampleCount - 2; ++i)
        wall.push_back(polarToCartesian(m_firstAngle, radius - p.partThickness * i / (p.radialSampleCount - 1)));
    m_reflectedTargets = arc;
    m_reflectedTargets.insert(m_reflectedTargets.end(), wall.begin(), wall.end());
    m_directTargets = m_reflectedTargets;
    m_directTargets.push_back(polarToCartesian(m_firstAngle, innerRadius()));
}

bool PipeSampledGenerator::inAngleRange(double angle) const
{
    const double low = std::min(params().startAngle, params().stopAngle);
    const double high = std::max(params().startAngle, params().stopAngle);
    return angle > low && angle < high;
}

bool PipeSampledGenerator::crossesInnerSurface(const Point2D &entry, const Point2D &target) const
{
    for (const Point2D &crossing : segmentCircleIntersections(zeroPoint2D, innerRadius(), entry, target)) {
        if ((crossing - entry).norm() > kSampledEndTolerance && (crossing - target).norm() > kSampledEndTolerance)
            return true;
    }
    return false;
}

Optional<PipeCandidate> PipeSampledGenerator::candidateFor(const Point2D &target, int kind) const
{
    if (!reachesBothEnds(target, kind))
        return {};
    const std::unique_ptr<PipeRayProblem> problem = problemFor(kind, target, sourcePoint());
    const double lower = lowerAngleFor(target);
    if (!problem->bracketWithin(lower, maxAngle()))
        return {};
    const double x = findEntryAngle(*problem, lower);
    if (!(std::abs(problem->value(x)) <= kSampledRootResidual))
        return {};
    PipeCandidate candidate = candidateOf(*problem, x, target, kind);
    if (kind == PipeCandidate::Direct && crossesInnerSurface(candidate.entryPoint, target))
        return {};
    const double extra = params().extraPath;
    if (extra > 0.0) {
        const Point2D lastLeg = (target - candidate.turnPoint).norm() > 0.0
            ? Point2D((target - candidate.turnPoint).normalized())
            : candidate.direction;
        candidate.focalPoint = target + extra * lastLeg;
        if (kind == PipeCandidate::Direct)
            candidate.turnPoint = candidate.focalPoint;
        candidate.partPath += extra;
        candidate.partTime = candidate.partPath / partVelocity();
    }
    return candidate;
}

std::vector<PipeCandidate> PipeSampledGenerator::candidates(double) const
{
    std::vector<PipeCandidate> list;
    for (const Point2D &target : m_directTargets) {
        if (const Optional<PipeCandidate> candidate = candidateFor(target, PipeCandidate::Direct))
            list.push_back(*candidate);
    }
    double leastDirect = std::numeric_limits<double>::infinity();
    for (const PipeCandidate &candidate : list)
        leastDirect = std::min(leastDirect, candidate.steeringAngle);
    for (const Point2D &target : m_reflectedTargets) {
        const Optional<PipeCandidate> candidate = candidateFor(target, PipeCandidate::OneReflection);
        if (candidate && candidate->steeringAngle < leastDirect)
            list.push_back(*candidate);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const PipeCandidate &a, const PipeCandidate &b) { return a.steeringAngle < b.steeringAngle; });
    return list;
}
