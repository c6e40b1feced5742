#pragma once

#include "compute/laws/lawgenerator.h" // the base

// The generators of a probe without wedge: every beam enters the part at
// its law's reference point, steered by startAngle + k × step(), and its
// focal point lies at the focusing's offset from there. Sweeps step
// towards the stop angle, linear scans keep the start angle.
class ContactLawGenerator : public LawGenerator
{
public:
    using LawGenerator::LawGenerator;

    void compute() override;

    // The steering increment from one law to the next.
    virtual double step() const = 0;
    // Where the focal point lies from the reference point for the
    // steering angle; throws FocalPointAboveEntry where it cannot lie.
    virtual Point3D focalOffset(double angle) const = 0;
    // Writes the side's beam angle once its focal point stands, and moves
    // the focal point where a member's rule asks it.
    virtual void finishLaw(LawSide &side, double angle, const Point3D &offset) const = 0;

protected:
    double sweptStep() const { return signedAngleStep(); }
    Point3D soundPathOffset(double angle) const;
    Point3D trueDepthOffset(double angle) const;
    Point3D projectionOffset(double angle) const;
};
