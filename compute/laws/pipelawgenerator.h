#pragma once

#include "compute/laws/focallawstatus.h" // the code it throws
#include "compute/laws/lawgenerator.h"   // the base
#include "compute/laws/pipecandidate.h"  // the candidate lists

#include <memory>
#include <vector>

class PipeRayProblem;

// The generators of a part that is a pipe: laws are computed in the
// pipe's cross-section (origin on the axis, v towards the probe), the
// probe riding on the outer surface. Each generator lists candidate beams,
// keeps those that every element can fire (the law table shrinks or grows
// to them), finds every element's path by a bracketed root search and
// copies the receive side to the transmit side. A probe that does not sit
// on the pipe (a radius of 0, an offset at least the radius, a reference
// point inside the pipe) is thrown as the integer kProbeOffPipe; a beam
// beyond the critical angle as PipeBeyondCriticalAngle.
class PipeLawGenerator : public LawGenerator
{
public:
    // Thrown for a probe that does not sit on its pipe: the number of the
    // concave sweep's refusal, told apart by being thrown.
    static constexpr qint32 kProbeOffPipe = FocalLawStatus::SweepBeyondConcaveLimit;

    explicit PipeLawGenerator(std::shared_ptr<LawSetup> setup);

    void compute() override;

    virtual std::vector<PipeCandidate> candidates(double radius) const = 0;
    virtual void writeLaws(const std::vector<PipeCandidate> &list, const QVector<ElementGeometry> &elements);

    Point2D toPipeFrame(const Point3D &point) const;
    Point3D fromPipeFrame(const Point2D &point) const;
    double maxAngle() const { return m_maxAngle; }

protected:
    // Whether the steering angle lies between start and stop; the sampled
    // generator leaves the bounds out.
    virtual bool inAngleRange(double angle) const;
    // The ray problem between a point in the part and one in the wedge, with
    // one reflection on the inner surface for that kind of candidate.
    std::unique_ptr<PipeRayProblem> problemFor(int kind, const Point2D &partPoint, const Point2D &wedgePoint) const;

    // The entry and the focal point of the beam steered by the angle in the
    // part, turned about the axis so that its wedge ray passes through the
    // source point; thrown as PipeBeyondCriticalAngle beyond the critical angle.
    std::pair<Point2D, Point2D> pipeCentralRay(double angle, const Point2D &source, const Point2D &target) const;
    // The lowest entry angle a ray from the point can use: the element
    // bracket's, or the tangent from a point beyond the outer surface.
    double lowerAngleFor(const Point2D &partPoint) const;
    // Whether rays from the point in the part reach both end elements of
    // the transmit side within the bracket.
    bool reachesBothEnds(const Point2D &partPoint, int kind) const;
    // The root of the problem within [lower, maxAngle]; throws as
    // findRootInBracket does when there is none.
    double findEntryAngle(const PipeRayProblem &problem, double lower) const;
    // The signed angle of the direction from the inward normal at the entry.
    static double steeringAngleAt(const Point2D &entry, const Point2D &direction);
    PipeCandidate candidateOf(const PipeRayProblem &problem, double x, const Point2D &partPoint, int kind) const;

    double wedgeVelocity() const { return m_wedgeVelocity; }
    double partVelocity() const { return m_partVelocity; }
    double velocityRatio() const { return m_velocityRatio; }
    double innerRadius() const { return m_innerRadius; }
    double outerRadius() const { return m_outerRadius; }
    Point2D sourcePoint() const;

    static constexpr double kRootTolerance = 1e-10;
    static constexpr int kRootIterations = 100;

private:
    void elementPaths(FocalLaw &law, const PipeCandidate &candidate, const QVector<ElementGeometry> &elements) const;

    double m_offset = 0.0;
    double m_probeY = 0.0;
    double m_minAngle = 0.0;
    double m_maxAngle = 0.0;
    double m_innerRadius = 0.0;
    double m_outerRadius = 0.0;
    double m_velocityRatio = 0.0;
    double m_wedgeVelocity = 0.0;
    double m_partVelocity = 0.0;
    double m_height = 0.0;
};
