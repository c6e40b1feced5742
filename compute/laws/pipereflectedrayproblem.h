#pragma once

#include "compute/laws/piperayproblem.h" // the base

// The ray problem of a path that reflects once on the pipe's inner
// surface: from the point in the wedge through the entry at angle x,
// refracted into the part, mirrored where it meets the inner circle; its
// value is the signed distance of the point in the part from the mirrored
// leg. An entry whose ray cannot enter the part, or misses the inner
// circle, gives a value that is not a number; the bracket of a root is
// then looked for between such entries.
class PipeReflectedRayProblem : public PipeRayProblem
{
public:
    PipeReflectedRayProblem(double radius, double innerRadius, const Point2D &partPoint, const Point2D &wedgePoint,
                            double velocityRatio, double partVelocity, double wedgeVelocity);

    double value(double x) const override;
    PipeRay ray(double x) const override;
    // The first of kBracketSteps equal parts of [lower, upper] whose ends
    // have opposite signs.
    Optional<std::pair<double, double>> bracketWithin(double lower, double upper) const override;

    static constexpr int kBracketSteps = 64;

private:
    struct Legs
    {
        Point2D entry;
        Point2D refracted;
        Optional<Point2D> intoPart;
        Optional<Point2D> turn;
        Point2D mirrored;
    };
    Legs legsAt(double x) const;

    double m_innerRadius;
};
