/*
 * Refines the rays a generator has laid down and writes them back into the borrowed law table. A
 * contact or wedge pass walks the laws and handles each side by itself. The wedge routine searches
 * the entry of each active element first and that of the central ray last, because both start from
 * the entry point the generator left, which the central ray then overwrites. Angles and entry
 * point are stored before beamValueOf reads them back from the side. A ray without entry ends the
 * pass at once, with the laws before it already written; a pass that gets through closes with the
 * finite check.
 */
#include "compute/laws/lawgeometry.h"

#include "compute/laws/nonfinitelaw.h"
#include "compute/laws/surfaceraymodel.h"
#include "compute/laws/surfaceraymodelfactory.h"
#include "support/arcsandangles.h"
#include "support/axisrotations.h"
#include "support/transducerformulas.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGeometryDegreesPerRadian = 180.0 / 3.14159265358979323846;
// The refracted angle is negative where the beam turns from the normal
// against the array's direction: (N x v) . y < 0.
const Point3D kGeometrySignAxis(0.0, 1.0, 0.0);

// Gives -1, 0 or 1; a NaN gives 0, as both comparisons fail.
int geometrySign(double value)
{
    return (value > 0.0) - (value < 0.0);
}

void geometrySetRefracted(LawSide &side, double angle)
{
    side.refractedAngle = angle;
    side.refractedAngleDeg = angle * kGeometryDegreesPerRadian;
}

void geometrySetIncidence(LawSide &side, double angle)
{
    side.incidenceAngle = angle;
    side.incidenceAngleDeg = angle * kGeometryDegreesPerRadian;
}

} // namespace

LawGeometry::LawGeometry(FocalLaws &laws, const QVector<PlacedProbe> &sides, const BeamSetParams &params)
    : m_laws(laws)
    , m_sides(sides)
    , m_params(params)
{
    // Stops at the shorter of the two lists. A side left out keeps a null model, which
    // findEntryPoint answers with no entry.
    for (int i = 0; i < int(m_models.size()) && i < m_sides.size(); ++i)
        m_models[i] = makeSurfaceRayModel(m_sides.at(i).description.contactSurface);
}

LawGeometry::~LawGeometry() = default;

FocalLawStatus LawGeometry::contactPass()
{
    for (FocalLaw &law : m_laws) {
        contactSidePass(law.transmit, 0);
        contactSidePass(law.receive, 1);
    }
    return finished();
}

FocalLawStatus LawGeometry::singleProbeWedgePass()
{
    for (FocalLaw &law : m_laws) {
        for (int i = 0; i < 2; ++i) {
            const FocalLawStatus status = wedgeSidePass(i == 0 ? law.transmit : law.receive, i);
            if (status.code != FocalLawStatus::Success)
                return status;
        }
    }
    return finished();
}

FocalLawStatus LawGeometry::twoProbePass()
{
    for (FocalLaw &law : m_laws) {
        for (int i = 0; i < 2; ++i) {
            LawSide &side = i == 0 ? law.transmit : law.receive;
            // The wedge is looked up per side, so one law can have a contact transmit side and a
            // wedge receive side. Only the wedge branch can fail here.
            if (!m_sides.at(i).description.hasWedge) {
                contactSidePass(side, i);
                continue;
            }
            const FocalLawStatus status = wedgeSidePass(side, i);
            if (status.code != FocalLawStatus::Success)
                return status;
        }
    }
    return finished();
}

void LawGeometry::beamValuePass()
{
    // Works from the angles and points already stored and searches no ray again, so it has to
    // follow whatever last changed them.
    for (FocalLaw &law : m_laws) {
        law.transmit.beamValue = beamValueOf(law.transmit, 0);
        law.receive.beamValue = beamValueOf(law.receive, 1);
    }
}

double LawGeometry::beamValueOf(const LawSide &side, int sideIndex) const
{
    const ProbeDescription &d = m_sides.at(sideIndex).description;
    // The ratio of cosines and the wedge path come from the side itself. With 45 degrees refracted
    // and 30 degrees incident the ratio is 0.707 / 0.866, about 0.816.
    return apertureNearField(apertureElementCount(sideIndex), d.elementWidth, d.elementLength, d.gapX, d.frequency,
                             d.kind != ProbeDescription::ConventionalElement, m_params.partVelocity, d.wedgeVelocity,
                             m_params.modeVelocity, std::cos(side.refractedAngle) / std::cos(side.incidenceAngle),
                             (side.entryPoint - side.referencePoint).norm());
}

void LawGeometry::contactSidePass(LawSide &side, int sideIndex) const
{
    const ProbePlacement &placement = m_sides.at(sideIndex).placement;
    // Elements beyond the shorter of the two lists are left as they were.
    const int count = std::min(side.elements.size(), placement.elements().size());
    for (int k = 0; k < count; ++k) {
        LawElement &element = side.elements[k];
        element.position = placement.element(k).centre;
        if (element.active) {
            element.entryPoint = element.position;
            // An unfocused law gives its active elements a path of 0; the path of the side's
            // central ray is still measured below.
            element.pathLength = m_params.unfocused ? 0.0 : (side.focalPoint - element.entryPoint).norm();
        } else {
            element.entryPoint = zeroPoint3D;
            element.pathLength = 0.0;
        }
    }
    // The angle to the probe axis takes its sign from the steering angle. A beamAngle of 0
    // therefore makes the refracted angle 0, whatever the axis angle is.
    geometrySetRefracted(
        side, angleToProbeAxis(side.referencePoint, side.focalPoint, sideIndex) * geometrySign(side.beamAngle));
    // Set before the beam value is taken: with the entry on the reference point, the wedge path
    // handed on is 0.
    side.entryPoint = side.referencePoint;
    side.beamValue = beamValueOf(side, sideIndex);
    side.pathLength = (side.focalPoint - side.entryPoint).norm();
}

FocalLawStatus LawGeometry::wedgeElementPass(LawSide &side, int sideIndex) const
{
    // This is still the entry point the generator placed. The unit direction made from it is
    // shared by all active elements and steers the search only when the law is unfocused.
    const Point3D beam = side.focalPoint - side.entryPoint;
    const Point3D u = beam / beam.norm();
    const ProbePlacement &placement = m_sides.at(sideIndex).placement;
    const int count = std::min(side.elements.size(), placement.elements().size());
    for (int k = 0; k < count; ++k) {
        LawElement &element = side.elements[k];
        if (!element.active) {
            // Zeros rather than leftovers, since the closing finite check looks at inactive
            // elements too.
            element.entryPoint = zeroPoint3D;
            element.pathLength = 0.0;
            continue;
        }
        element.position = placement.element(k).centre;
        const Optional<Point3D> entry = findEntryPoint(element.position, u, side.focalPoint, sideIndex);
        if (!entry)
            return FocalLawStatus{FocalLawStatus::NoEntryPoint, sideIndex, 0};
        element.entryPoint = *entry;
        element.pathLength = m_params.unfocused ? 0.0 : (side.focalPoint - element.entryPoint).norm();
    }
    return FocalLawStatus{};
}

FocalLawStatus LawGeometry::wedgeSidePass(LawSide &side, int sideIndex) const
{
    // The elements go first because they need the generator's entry point, which is replaced
    // further down. If one fails, the side's own angles and entry stay untouched, though earlier
    // elements are already written.
    const FocalLawStatus elements = wedgeElementPass(side, sideIndex);
    if (elements.code != FocalLawStatus::Success)
        return elements;
    const Point3D beam = side.focalPoint - side.entryPoint;
    const Optional<Point3D> entry = findEntryPoint(side.referencePoint, beam / beam.norm(), side.focalPoint, sideIndex);
    if (!entry)
        return FocalLawStatus{FocalLawStatus::NoEntryPoint, sideIndex, 0};
    // Both angles are taken at the entry just found; side.entryPoint still holds the old one at
    // this point.
    geometrySetRefracted(side, signedRefractedAngle(side.focalPoint, *entry, sideIndex));
    geometrySetIncidence(side, incidenceAngleAt(side.referencePoint, *entry, sideIndex));
    side.entryPoint = *entry;
    side.beamValue = beamValueOf(side, sideIndex);
    side.pathLength = (*entry - side.focalPoint).norm();
    return FocalLawStatus{};
}

// The points come by value because they are turned in place. An empty result stands for a missing
// model, a failed search, a point that is not finite or one too far outside the array.
Optional<Point3D> LawGeometry::findEntryPoint(Point3D origin, Point3D direction, Point3D target, int sideIndex) const
{
    const SurfaceRayModel *model = m_models.at(sideIndex).get();
    if (!model)
        return {};
    const PlacedProbe &side = m_sides.at(sideIndex);
    // The flat model works in the vertical plane through origin and target:
    // turned about z by -phi, phi the target's bearing from the origin,
    // taken by its cosine and sine. A target level with the origin in y
    // lies in that plane already, whichever way along x.
    const bool flat = side.description.contactSurface == ProbeDescription::FlatContact;
    const double dx = target.x() - origin.x();
    const double dy = target.y() - origin.y();
    const double bearing = std::sqrt(dx * dx + dy * dy);
    // A dy other than 0 also means the bearing is above 0, so the divisions below are sound. For
    // dx 3 and dy 4 the bearing is 5, c is 0.6 and s is 0.8; turning by -phi puts the target 5
    // along x from the origin at equal y.
    const bool turned = flat && dy != 0.0;
    const double c = turned ? dx / bearing : 1.0;
    const double s = turned ? dy / bearing : 0.0;
    if (turned) {
        rotateAboutZ(origin, c, -s);
        rotateAboutZ(direction, c, -s);
        rotateAboutZ(target, c, -s);
    }
    const Point3D &axisPoint = side.placement.workspace.axisPoint;
    Point3D entry;
    // Unfocused rays follow the given direction, and the target serves only to fix the plane. This
    // branch has no status to test, so a bad point is caught by the checks at the end.
    if (m_params.unfocused) {
        entry =
            model->entryPointForDirection(origin, side.description, m_params.partVelocity, direction, axisPoint).point;
    } else {
        const SurfaceRayModel::PathEntry path =
            model->entryPointBetween(origin, side.description, m_params.partVelocity, target, axisPoint);
        if (path.status.code != FocalLawStatus::Success)
            return {};
        entry = path.point;
    }
    // Turned back before the span test, because the element centres it compares with were never
    // turned.
    if (turned)
        rotateAboutZ(entry, c, s);
    if (!entry.allFinite() || !entryWithinElements(entry, sideIndex))
        return {};
    return entry;
}

bool LawGeometry::entryWithinElements(const Point3D &entry, int sideIndex) const
{
    const QVector<ElementGeometry> &elements = m_sides.at(sideIndex).placement.elements();
    if (elements.isEmpty())
        return false;
    // The array may run either way along x, hence the minmax. With end centres at 0 and 31.5,
    // entries from -100 to 131.5 pass, limits included; y and z are not looked at.
    const auto x = std::minmax(elements.first().centre.x(), elements.last().centre.x());
    return entry.x() >= x.first - kEntrySpanTolerance && entry.x() <= x.second + kEntrySpanTolerance;
}

Point3D LawGeometry::surfaceNormal(const Point3D &point, int sideIndex) const
{
    const PlacedProbe &side = m_sides.at(sideIndex);
    // The cylinder normals are not scaled to length one, so callers may use their direction only.
    // The component along the cylinder's axis is 0.
    const Point3D &k = side.placement.workspace.axisPoint;
    // Into the part: towards the axis of a convex cylinder, away from that
    // of a concave one.
    switch (side.description.contactSurface) {
    case ProbeDescription::FlatContact:
        return Point3D::UnitZ();
    case ProbeDescription::ConvexAlongX:
        return Point3D(0.0, k.y() - point.y(), k.z() - point.z());
    case ProbeDescription::ConcaveAlongX:
        return Point3D(0.0, point.y() - k.y(), point.z() - k.z());
    case ProbeDescription::ConvexAlongY:
        return Point3D(k.x() - point.x(), 0.0, k.z() - point.z());
    case ProbeDescription::ConcaveAlongY:
        return Point3D(point.x() - k.x(), 0.0, point.z() - k.z());
    default:
        return zeroPoint3D;
    }
}

double LawGeometry::signedRefractedAngle(const Point3D &focalPoint, const Point3D &entry, int sideIndex) const
{
    const Point3D normal = surfaceNormal(entry, sideIndex);
    const Point3D v = focalPoint - entry;
    const double angle = angleBetween(normal, v);
    // On flat contact N is (0, 0, 1), so the y of N x v is simply v's x: a beam along (1, 0, 1)
    // gives +45 degrees and one along (-1, 0, 1) gives -45.
    return normal.cross(v).dot(kGeometrySignAxis) < 0.0 ? -angle : angle;
}

double LawGeometry::incidenceAngleAt(const Point3D &reference, const Point3D &entry, int sideIndex) const
{
    return angleBetween(surfaceNormal(entry, sideIndex), entry - reference);
}

double LawGeometry::angleToProbeAxis(const Point3D &reference, const Point3D &focalPoint, int sideIndex) const
{
    // Coinciding points leave no direction to measure, so the angle is defined as 0.
    if (reference == focalPoint)
        return 0.0;
    return angleBetween(focalPoint - reference, m_sides.at(sideIndex).placement.workspace.probeAxis);
}

double LawGeometry::apertureElementCount(int sideIndex) const
{
    // Linear scans step an aperture of fixed size; other scans count their element range with both
    // ends included, so 5 to 20 makes 16.
    if (m_params.scanType == BeamSetParams::LinearScan || m_params.scanType == BeamSetParams::SecondLinearScan)
        return m_params.aperture;
    const qint64 first = sideIndex == 0 ? m_params.firstElement0 : m_params.firstElement1;
    const qint64 last = sideIndex == 0 ? m_params.lastElement0 : m_params.lastElement1;
    return double(last - first + 1);
}

FocalLawStatus LawGeometry::finished() const
{
    return nonFiniteLawStatus(m_laws);
}
