#pragma once

#include "compute/laws/piperay.h" // returned by value
#include "support/optional.h"     // a bracket may be missing
#include "support/rootfunction.h" // the base

#include <utility>

// The ray from a point in the part out through the pipe's outer circle
// (radius R, centred on the axis) into the wedge, as a function of the
// entry angle x, E = (R cos x, R sin x): its value is the signed distance
// of the point in the wedge from the refracted ray, so that its root is
// the entry of the path between the two points. Throws the integer
// PipeBeyondCriticalAngle where the ray is totally reflected.
class PipeRayProblem : public RootFunction
{
public:
    PipeRayProblem(double radius, const Point2D &partPoint, const Point2D &wedgePoint, double velocityRatio,
                   double partVelocity, double wedgeVelocity);

    double value(double x) const override;
    virtual PipeRay ray(double x) const;
    // The part of [lower, upper] whose ends bracket a root: the whole when
    // its ends have opposite signs, else none.
    virtual Optional<std::pair<double, double>> bracketWithin(double lower, double upper) const;

protected:
    Point2D entryAt(double x) const;
    // The unit direction in the wedge of a ray that reaches the entry along
    // the given direction in the part.
    Point2D refractedAt(double x, const Point2D &partDirection) const;
    double signedDistanceOfWedgePoint(const Point2D &entry, const Point2D &refracted) const;
    Point2D drawPointOf(const Point2D &entry, const Point2D &refracted) const;

    double m_radius;
    Point2D m_partPoint;
    Point2D m_wedgePoint;
    double m_velocityRatio;
    double m_partVelocity;
    double m_wedgeVelocity;
};
