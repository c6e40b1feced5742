#pragma once

#include "compute/laws/wedgelawgenerator.h" // the base

// The one law of a single-beam scan on a wedge: the beam that the wedge
// angle refracts into the part (Snell's law with the wedge's and the
// part's velocities), focused at the focal distance along the beam. A
// wedge angle beyond the critical angle is thrown as the integer
// BeyondCriticalAngle.
class RefractedBeamGenerator : public WedgeLawGenerator
{
public:
    using WedgeLawGenerator::WedgeLawGenerator;

protected:
    int lawsToPlace() const override { return 1; }
    double steeringAngle(int law) const override;
    double directionLength() const override { return params().focalDistance; }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return soundPathFocus(e, d); }
    void finishLaw(LawSide &side, double angle) const override;

    // The refracted angle of the receive probe's wedge.
    double refractedAngle() const;
};

// The same beam focused on the vertical line at the focal offset.
class RefractedBeamProjectionGenerator : public RefractedBeamGenerator
{
public:
    using RefractedBeamGenerator::RefractedBeamGenerator;

protected:
    double directionLength() const override { return 1.0; }
    Point3D focalPoint(const Point3D &e, const Point3D &d) const override { return projectionFocus(e, d); }
};
