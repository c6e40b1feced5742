/*
 * Turns candidate beams into a table of focal laws, working in a frame centred on the pipe's axis.
 * The constructor fixes that frame and the range of entry angles from the receive elements, and
 * the later steps rely on both. compute() asks the subclass for candidates, writeLaws() filters
 * them and sizes the table, and elementPaths() fills one law, solving a ray problem for each
 * active element of a focused side. compute() then moves the points into the probe's plane and
 * copies receive to transmit.
 */
#include "compute/laws/pipelawgenerator.h"

#include "compute/laws/focallawstatus.h"
#include "compute/laws/pipereflectedrayproblem.h"
#include "support/arcsandangles.h"
#include "support/intersections.h"
#include "support/pointconversions.h"
#include "support/rootinbracket.h"

#include <cmath>
#include <stdexcept>

namespace {

// The pipe's top lies under the middle of the array: the offset is this
// share of the run from the first element to the last.
constexpr double kPipeOffsetShare = -0.5;

// The exception is a plain qint32, so a handler for std::exception does not see it.
[[noreturn]] void pipeRefuseProbe()
{
    throw PipeLawGenerator::kProbeOffPipe;
}

Point2D pipeTurned(const Point2D &p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Point2D(c * p.x() - s * p.y(), s * p.x() + c * p.y());
}

} // namespace

PipeLawGenerator::PipeLawGenerator(std::shared_ptr<LawSetup> setup)
    : LawGenerator(std::move(setup))
{
    const BeamSetParams &p = params();
    const PlacedProbe &probe = receiveProbe();
    const QVector<ElementGeometry> &elements = probe.placement.elements();
    m_outerRadius = p.outerRadius;
    // Both lists must hold an element: first() and last() are taken from the receive side just
    // below and from the transmit side in reachesBothEnds().
    if (elements.isEmpty() || side(LawSetup::TransmitSide).placement.elements().isEmpty()
        || !std::isfinite(m_outerRadius) || m_outerRadius <= 0.0)
        pipeRefuseProbe();
    const Point3D &first = elements.first().centre;
    const Point3D &last = elements.last().centre;
    // With the first element at x = 0, the last at x = 60 and a radius of 50, the offset is -0.5 *
    // (0 - 60) = 30 and the height sqrt(2500 - 900) = 40. An offset beyond the radius would put a
    // negative number under that root.
    m_offset = kPipeOffsetShare * (first.x() - last.x());
    if (!std::isfinite(m_offset) || std::abs(m_offset) >= m_outerRadius)
        pipeRefuseProbe();
    m_height = std::sqrt(m_outerRadius * m_outerRadius - m_offset * m_offset);
    m_probeY = first.y();
    m_innerRadius = m_outerRadius - p.partThickness;
    m_wedgeVelocity = probe.description.wedgeVelocity;
    m_partVelocity = p.partVelocity;
    m_velocityRatio = m_wedgeVelocity / m_partVelocity;
    const Point2D q0 = toPipeFrame(last);
    const Point2D q1 = toPipeFrame(first);
    const double a0 = std::atan2(q0.y(), q0.x());
    const double a1 = std::atan2(q1.y(), q1.x());
    // Elements may run either way along x, hence the ordering. In the example above, with both
    // centres at z = 0, they lie at (-30, 40) and (30, 40), so entries are sought between 0.927
    // and 2.214 rad.
    m_minAngle = std::min(a0, a1);
    m_maxAngle = std::max(a0, a1);
}

// Moves the origin to the axis and flips z, as v falls where z grows. The point x = 0, z = 0
// becomes (-offset, height), which is on the outer circle. y is dropped, and fromPipeFrame() puts
// the probe's y in its place.
Point2D PipeLawGenerator::toPipeFrame(const Point3D &point) const
{
    return Point2D(point.x() - m_offset, m_height - point.z());
}

Point3D PipeLawGenerator::fromPipeFrame(const Point2D &point) const
{
    return Point3D(point.x() + m_offset, m_probeY, m_height - point.y());
}

// Needs a law in the table; compute() returns early when there is none.
Point2D PipeLawGenerator::sourcePoint() const
{
    return toPipeFrame(laws().first().receive.referencePoint);
}

void PipeLawGenerator::compute()
{
    if (laws().isEmpty())
        return;
    // The negated comparison also refuses a distance that is not a number.
    if (!(sourcePoint().norm() >= m_outerRadius))
        pipeRefuseProbe();
    writeLaws(candidates(m_outerRadius), receiveProbe().placement.elements());
    for (FocalLaw &law : laws()) {
        LawSide &side = law.receive;
        // The reference point and the element positions bring a y of their own, and inactive
        // elements keep their old points, so all are set to the probe's y before the side is
        // copied to transmit.
        for (Point3D *point : {&side.focalPoint, &side.thirdPoint, &side.pipePoint, &side.entryPoint,
                               &side.pipeExitPoint, &side.referencePoint})
            point->y() = m_probeY;
        for (LawElement &element : side.elements) {
            element.position.y() = m_probeY;
            element.entryPoint.y() = m_probeY;
            element.exitPoint.y() = m_probeY;
        }
        law.transmit = side;
    }
}

bool PipeLawGenerator::inAngleRange(double angle) const
{
    // The limits may come in either order: 0.9 and 0.5 accept 0.5 to 0.9, ends included.
    const double low = std::min(params().startAngle, params().stopAngle);
    const double high = std::max(params().startAngle, params().stopAngle);
    return angle >= low && angle <= high;
}

std::unique_ptr<PipeRayProblem> PipeLawGenerator::problemFor(int kind, const Point2D &partPoint,
                                                             const Point2D &wedgePoint) const
{
    if (kind == PipeCandidate::OneReflection)
        return std::make_unique<PipeReflectedRayProblem>(m_outerRadius, m_innerRadius, partPoint, wedgePoint,
                                                         m_velocityRatio, m_partVelocity, m_wedgeVelocity);
    return std::make_unique<PipeRayProblem>(m_outerRadius, partPoint, wedgePoint, m_velocityRatio, m_partVelocity,
                                            m_wedgeVelocity);
}

// Builds the beam at the pipe's top, follows its wedge ray back to the circle through the source,
// then turns the figure until that crossing lies on the source. Turning about the axis changes no
// angle or length, so the steering angle survives.
std::pair<Point2D, Point2D> PipeLawGenerator::pipeCentralRay(double angle, const Point2D &source,
                                                             const Point2D &target) const
{
    // Snell's law: with a velocity ratio of 0.5, a sine of 0.6 in the part gives 0.3 in the wedge.
    // Above 1 there is no wedge ray.
    const double sine = std::sin(angle) * m_velocityRatio;
    if (!(std::abs(sine) <= 1.0))
        throw qint32(FocalLawStatus::PipeBeyondCriticalAngle);
    const double wedgeAngle = std::asin(sine);
    const Point2D top(0.0, m_outerRadius);
    const Point2D back(-std::sin(wedgeAngle), std::cos(wedgeAngle));
    const Optional<Point2D> crossing = firstLineCircleIntersection(zeroPoint2D, source.norm(), top, back);
    if (!crossing)
        throw std::runtime_error("The central ray of a pipe law misses the circle of its source point");
    double turn = angleBetween2D(*crossing, source);
    // A negative cross product means that the source lies clockwise from the crossing, and
    // pipeTurned() turns counter-clockwise for positive angles.
    if (cross2(*crossing, source) < 0.0)
        turn = -turn;
    return {pipeTurned(top, turn), pipeTurned(target, turn)};
}

double PipeLawGenerator::lowerAngleFor(const Point2D &partPoint) const
{
    const double distance = partPoint.norm();
    if (!(distance > m_outerRadius))
        return m_minAngle;
    // For a radius of 50 and a point at (0, 100) this is 1.571 - acos(0.5) = 0.524 rad. Entries
    // below the tangent lie on the side of the pipe that the point cannot see.
    const double tangent = std::atan2(partPoint.y(), partPoint.x()) - std::acos(m_outerRadius / distance);
    return std::max(m_minAngle, tangent);
}

bool PipeLawGenerator::reachesBothEnds(const Point2D &partPoint, int kind) const
{
    const double lower = lowerAngleFor(partPoint);
    if (lower > m_maxAngle)
        return false;
    const QVector<ElementGeometry> &elements = side(LawSetup::TransmitSide).placement.elements();
    for (const ElementGeometry *end : {&elements.first(), &elements.last()}) {
        const std::unique_ptr<PipeRayProblem> problem = problemFor(kind, partPoint, toPipeFrame(end->centre));
        if (!problem->bracketWithin(lower, m_maxAngle))
            return false;
    }
    return true;
}

double PipeLawGenerator::findEntryAngle(const PipeRayProblem &problem, double lower) const
{
    const auto bracket = problem.bracketWithin(lower, m_maxAngle);
    // Without a bracket the whole range is passed on, which leaves it to findRootInBracket() to
    // report the failure.
    const auto [from, to] = bracket ? *bracket : std::make_pair(lower, m_maxAngle);
    return findRootInBracket(problem, from, to, kRootTolerance, kRootIterations);
}

// At the entry (0, 50) the inward normal is (0, -1); a direction of (0.6, -0.8) then gives
// atan2(0.6, 0.8) = 0.644 rad.
double PipeLawGenerator::steeringAngleAt(const Point2D &entry, const Point2D &direction)
{
    const Point2D inward = -entry.normalized();
    return std::atan2(cross2(inward, direction), inward.dot(direction));
}

PipeCandidate PipeLawGenerator::candidateOf(const PipeRayProblem &problem, double x, const Point2D &partPoint,
                                            int kind) const
{
    const PipeRay ray = problem.ray(x);
    PipeCandidate candidate;
    candidate.focalPoint = partPoint;
    candidate.entryPoint = ray.entry;
    candidate.turnPoint = ray.turnPoint;
    candidate.drawPoint = ray.drawPoint;
    candidate.wedgeTime = ray.wedgeTime;
    candidate.partTime = ray.partTime;
    candidate.partPath = ray.partPath;
    // A ray's direction points out towards the entry, while the steering angle is measured on the
    // way into the part, so the sign is turned before steeringAngleAt() uses it.
    candidate.direction = -ray.direction;
    candidate.steeringAngle = steeringAngleAt(ray.entry, candidate.direction);
    candidate.kind = kind;
    return candidate;
}

void PipeLawGenerator::writeLaws(const std::vector<PipeCandidate> &list, const QVector<ElementGeometry> &elements)
{
    FocalLaws &table = laws();
    // Copied before the loop overwrites the first law, so that appended laws start from its
    // original settings. With 2 laws and 4 accepted candidates, laws 0 and 1 are refilled and 2
    // and 3 start as copies.
    const FocalLaw pattern = table.isEmpty() ? FocalLaw{} : table.first();
    int n = 0;
    for (const PipeCandidate &candidate : list) {
        // The focal point is checked again because a generator may have moved it past the target
        // it tested, by an extra path for instance.
        if (!inAngleRange(candidate.steeringAngle) || lowerAngleFor(candidate.focalPoint) > m_maxAngle)
            continue;
        if (n == table.size())
            table.append(pattern);
        elementPaths(table[n], candidate, elements);
        table[n].receive.candidateKind = candidate.kind;
        ++n;
    }
    table.resize(n);
    const int elementCount = side(LawSetup::TransmitSide).placement.elements().size();
    for (FocalLaw &law : table) {
        law.transmit.elements.resize(elementCount);
        law.receive.elements.resize(elementCount);
    }
}

void PipeLawGenerator::elementPaths(FocalLaw &law, const PipeCandidate &candidate,
                                    const QVector<ElementGeometry> &elements) const
{
    LawSide &side = law.receive;
    side.focalPoint = fromPipeFrame(candidate.focalPoint);
    side.thirdPoint = side.focalPoint;
    const double lower = lowerAngleFor(candidate.focalPoint);
    for (int k = 0; k < side.elements.size() && k < elements.size(); ++k) {
        LawElement &element = side.elements[k];
        element.position = elements.at(k).centre;
        // An inactive element gets its position only; its entry, exit and path length stay as they
        // were.
        if (!element.active)
            continue;
        const Point2D wedgePoint = toPipeFrame(element.position);
        // Unfocused elements fire parallel to the law's steering angle, not at the focal point:
        // each gets the central ray through its own centre, with no root search and no path
        // length.
        if (side.unfocused) {
            const Point2D entry = pipeCentralRay(candidate.steeringAngle, wedgePoint, candidate.focalPoint).first;
            element.entryPoint = fromPipeFrame(entry);
            element.exitPoint = element.entryPoint;
            element.pathLength = 0.0;
            continue;
        }
        const std::unique_ptr<PipeRayProblem> problem = problemFor(candidate.kind, candidate.focalPoint, wedgePoint);
        const PipeRay ray = problem->ray(findEntryAngle(*problem, lower));
        element.entryPoint = fromPipeFrame(ray.entry);
        element.exitPoint = fromPipeFrame(ray.drawPoint);
        element.pathLength = ray.partPath;
    }
    side.entryPoint = fromPipeFrame(candidate.entryPoint);
    side.pipePoint = fromPipeFrame(candidate.turnPoint);
    side.pipeExitPoint = fromPipeFrame(candidate.drawPoint);
    side.beamAngle = candidate.steeringAngle;
    setLawAngle(side.refractedAngleDeg, side.refractedAngle, candidate.steeringAngle);
    // The clamp keeps asin() from returning NaN when the product passes 1, as 0.8 * 1.5 = 1.2
    // would.
    const double incidence = std::asin(std::clamp(std::sin(candidate.steeringAngle) * m_velocityRatio, -1.0, 1.0));
    setLawAngle(side.incidenceAngleDeg, side.incidenceAngle, incidence);
    side.pathLength = candidate.partPath;
}
