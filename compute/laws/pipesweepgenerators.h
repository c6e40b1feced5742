#pragma once

#include "compute/laws/pipelawgenerator.h" // the base

// The swept pipe generators: law k's beam is steered by the sweep's angle
// in the part, with its focal point at the focal depth below the pipe's
// top (true depth) or at the focal distance along the beam (sound path).
// A beam that some end element cannot fire within the bracket is left out.
class PipeSweepGenerator : public PipeLawGenerator
{
public:
    using PipeLawGenerator::PipeLawGenerator;

    std::vector<PipeCandidate> candidates(double radius) const override;

protected:
    // Where the beam steered by the angle is focused, at the pipe's top.
    virtual Point2D targetAtTop(double angle, double radius) const = 0;
};

class PipeTrueDepthSweepGenerator : public PipeSweepGenerator
{
public:
    using PipeSweepGenerator::PipeSweepGenerator;

protected:
    Point2D targetAtTop(double angle, double radius) const override;
};

class PipeSoundPathSweepGenerator : public PipeSweepGenerator
{
public:
    using PipeSweepGenerator::PipeSweepGenerator;

protected:
    Point2D targetAtTop(double angle, double radius) const override;
};
