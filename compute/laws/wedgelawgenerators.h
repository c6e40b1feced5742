#pragma once

#include "compute/laws/wedgelawgenerator.h" // the base

// The six wedge generators: a sweep steps its angle from the start angle
// towards the stop angle, a linear scan keeps the start angle for every
// law (its entry points move with the aperture); each focuses along the
// beam at the focal distance (sound path), at the focal depth (true depth)
// or on the vertical line at the focal offset (projection).

class SweepSoundPathGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    double steeringAngle(int law) const override { return sweptAngle(law); }
    double directionLength() const override { return params().focalDistance; }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return soundPathFocus(e, d); }
};

class SweepTrueDepthGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    double steeringAngle(int law) const override { return sweptAngle(law); }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return trueDepthFocus(e, d); }
};

class SweepProjectionGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    double steeringAngle(int law) const override { return sweptAngle(law); }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return projectionFocus(e, d); }
};

class LinearSoundPathGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    double steeringAngle(int) const override { return params().startAngle; }
    double directionLength() const override { return params().focalDistance; }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return soundPathFocus(e, d); }
};

class LinearTrueDepthGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    double steeringAngle(int) const override { return params().startAngle; }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return trueDepthFocus(e, d); }
};

class LinearProjectionGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    double steeringAngle(int) const override { return params().startAngle; }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return projectionFocus(e, d); }
};
