#pragma once

#include "compute/laws/beamsetparams.h"  // borrowed
#include "compute/laws/focallaw.h"       // FocalLaws
#include "compute/laws/focallawstatus.h" // returned by value
#include "compute/laws/placedprobe.h"    // borrowed
#include "support/optional.h"            // an entry may not be found

#include <QVector>

#include <array>
#include <memory>

class SurfaceRayModel;

// Completes every law side once its generator has placed the focal point
// and the first entry point: the entry point and path length of every
// active element, the central ray from the reference point with its
// incidence and refracted angles, and the side's beam value. The law
// table, the two sides (transmit, receive; one probe twice for a
// one-probe scan) and the parameters are borrowed from the calculator.
// Every pass ends with code 25 (detail NonFiniteGeometry, index the law) for
// the first law left with a point, angle or path that is not finite.
class LawGeometry
{
public:
    // An entry further than this beyond the side's first or last element,
    // along the array, is a stray solution and no ray through the wedge.
    static constexpr double kEntrySpanTolerance = 100.0;

    LawGeometry(FocalLaws &laws, const QVector<PlacedProbe> &sides, const BeamSetParams &params);
    ~LawGeometry();
    LawGeometry(const LawGeometry &) = delete;
    LawGeometry &operator=(const LawGeometry &) = delete;

    // Probes without a wedge: each active element fires from its place.
    FocalLawStatus contactPass();
    // One probe on a wedge; code 1 with the side's index for an element or
    // a central ray without entry point.
    FocalLawStatus singleProbeWedgePass();
    // Two probes, each side by its own wedge, or from its place without.
    FocalLawStatus twoProbePass();
    // The beam value of both sides of every law.
    void beamValuePass();

    // The near field of the side's active aperture, less what the wedge
    // path takes of it.
    double beamValueOf(const LawSide &side, int sideIndex) const;

private:
    void contactSidePass(LawSide &side, int sideIndex) const;
    FocalLawStatus wedgeElementPass(LawSide &side, int sideIndex) const;
    FocalLawStatus wedgeSidePass(LawSide &side, int sideIndex) const;
    Optional<Point3D> findEntryPoint(Point3D origin, Point3D direction, Point3D target, int sideIndex) const;
    bool entryWithinElements(const Point3D &entry, int sideIndex) const;
    Point3D surfaceNormal(const Point3D &point, int sideIndex) const;
    double signedRefractedAngle(const Point3D &focalPoint, const Point3D &entry, int sideIndex) const;
    double incidenceAngleAt(const Point3D &reference, const Point3D &entry, int sideIndex) const;
    double angleToProbeAxis(const Point3D &reference, const Point3D &focalPoint, int sideIndex) const;
    double apertureElementCount(int sideIndex) const;
    FocalLawStatus finished() const;

    FocalLaws &m_laws;
    const QVector<PlacedProbe> &m_sides;
    const BeamSetParams &m_params;
    // The ray model of each side's contact, null for a contact kind
    // without one.
    std::array<std::shared_ptr<const SurfaceRayModel>, 2> m_models;
};
