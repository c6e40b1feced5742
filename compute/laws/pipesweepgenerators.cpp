/*
 * Turns each law's swept angle into a direct beam candidate: the subclass supplies an aim point at
 * the pipe's top, the central ray gives entry and focus, and the times and path follow from those
 * two points.
 */
#include "compute/laws/pipesweepgenerators.h"

#include <cmath>

std::vector<PipeCandidate> PipeSweepGenerator::candidates(double radius) const
{
    const Point2D source = sourcePoint();
    std::vector<PipeCandidate> list;
    for (int k = 0; k < laws().size(); ++k) {
        const double angle = sweptAngle(k);
        const auto [entry, focal] = pipeCentralRay(angle, source, targetAtTop(angle, radius));
        // A skipped angle leaves no gap, so an index in the returned list need not be the law's
        // number.
        if (!reachesBothEnds(focal, PipeCandidate::Direct))
            continue;
        PipeCandidate candidate;
        candidate.focalPoint = focal;
        candidate.entryPoint = entry;
        candidate.turnPoint = focal;
        candidate.drawPoint = entry;
        candidate.wedgeTime = (source - entry).norm() / wedgeVelocity();
        candidate.partPath = (entry - focal).norm();
        candidate.partTime = candidate.partPath / partVelocity();
        candidate.steeringAngle = angle;
        candidate.direction = (focal - entry).normalized();
        list.push_back(candidate);
    }
    return list;
}

Point2D PipeTrueDepthSweepGenerator::targetAtTop(double angle, double radius) const
{
    const double f = params().focalDistance;
    // Radius 100, depth 10 and 45 degrees give (10, 90).
    return Point2D(f * std::tan(angle), radius - f);
}

Point2D PipeSoundPathSweepGenerator::targetAtTop(double angle, double radius) const
{
    const double f = params().focalDistance;
    // Radius 100, distance 10 and 30 degrees give about (5, 91.34).
    return Point2D(f * std::sin(angle), radius - f * std::cos(angle));
}
