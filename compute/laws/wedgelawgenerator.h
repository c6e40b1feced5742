#pragma once

#include "compute/laws/lawgenerator.h" // the base

#include <memory>

class SurfaceRayModel;

// The generators of a probe on a wedge: each law's beam leaves its receive
// reference point, steered in the part by its angle, enters the part where
// the wedge's contact surface refracts it so (turned by the surface's tilt
// there), and is focused by the focusing's rule. Throws the integer
// NoEntryPoint where the ray cannot enter, FocalPointAboveEntry where a
// projection's focus lies above its entry point.
class WedgeLawGenerator : public LawGenerator
{
public:
    explicit WedgeLawGenerator(std::shared_ptr<LawSetup> setup);
    ~WedgeLawGenerator() override;

    void compute() override;

protected:
    // How many laws, from the first, the generator places.
    virtual int lawsToPlace() const;
    virtual double steeringAngle(int law) const = 0;
    // The length of the beam direction: the focal distance for sound path.
    virtual double directionLength() const { return 1.0; }
    // The focal point's x and z from the entry point and the beam direction.
    virtual Point3D focalPoint(const Point3D &entry, const Point3D &direction) const = 0;
    // Anything further the generator writes of the law side.
    virtual void finishLaw(LawSide &side, double angle) const;

    Point3D soundPathFocus(const Point3D &entry, const Point3D &direction) const;
    Point3D trueDepthFocus(const Point3D &entry, const Point3D &direction) const;
    Point3D projectionFocus(const Point3D &entry, const Point3D &direction) const;

private:
    std::shared_ptr<const SurfaceRayModel> m_model;
};
