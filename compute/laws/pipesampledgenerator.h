#pragma once

#include "compute/laws/pipelawgenerator.h" // the base
#include "support/optional.h"              // a target may give no candidate

// The pipe generator whose beams aim at points sampled along the outer arc
// (arcSampleCount points arcSampleSpacing apart) and down through the wall
// (radialSampleCount levels): each point that both end elements reach
// becomes a direct candidate unless its path crosses the inner surface, and
// each arc or wall point also a candidate reflected once on the inner
// surface when it is steered less than every direct one. The candidates are
// laid out by ascending steering angle.
class PipeSampledGenerator : public PipeLawGenerator
{
public:
    explicit PipeSampledGenerator(std::shared_ptr<LawSetup> setup);

    std::vector<PipeCandidate> candidates(double radius) const override;

protected:
    bool inAngleRange(double angle) const override;

private:
    Optional<PipeCandidate> candidateFor(const Point2D &target, int kind) const;
    bool crossesInnerSurface(const Point2D &entry, const Point2D &target) const;

    std::vector<Point2D> m_directTargets;
    std::vector<Point2D> m_reflectedTargets;
    // The angle of the first arc sample and the angle between two.
    double m_firstAngle = 0.0;
    double m_sampleAngle = 0.0;
};
