/*
 * Places the focal laws of a probe on a wedge, one receive side at a time. The constructor picks
 * the ray model from the receive probe's contact surface; compute() then asks the derived class
 * for an angle, the model for the entry point, and the derived class again for the focal point.
 * The first ray that cannot enter ends the run by an exception, with the laws before it already
 * written.
 */
#include "compute/laws/wedgelawgenerator.h"

#include "compute/laws/focallawstatus.h"
#include "compute/laws/lawlines.h"
#include "compute/laws/surfaceraymodel.h"
#include "compute/laws/surfaceraymodelfactory.h"
#include "support/axisrotations.h"

WedgeLawGenerator::WedgeLawGenerator(std::shared_ptr<LawSetup> setup)
    : LawGenerator(std::move(setup))
    , m_model(makeSurfaceRayModel(receiveProbe().description.contactSurface))
{
    // A contact the models do not know has no entry point anywhere.
    if (!m_model)
        throw qint32(FocalLawStatus::NoEntryPoint);
}

WedgeLawGenerator::~WedgeLawGenerator() = default;

int WedgeLawGenerator::lawsToPlace() const
{
    return laws().size();
}

void WedgeLawGenerator::finishLaw(LawSide &, double) const
{
}

void WedgeLawGenerator::compute()
{
    const PlacedProbe &probe = receiveProbe();
    FocalLaws &table = laws();
    // lawsToPlace() may be overridden, so its count is capped by the table that is indexed below.
    const int count = std::min(lawsToPlace(), int(table.size()));
    for (int k = 0; k < count; ++k) {
        LawSide &side = table[k].receive;
        const double angle = steeringAngle(k);
        Point3D direction(0.0, 0.0, directionLength());
        rotateAboutY(direction, angle);
        const SurfaceRayModel::DirectedEntry entry =
            m_model->entryPointForDirection(side.referencePoint, probe.description, params().partVelocity, direction,
                                            probe.placement.workspace.axisPoint);
        if (!entry.point.allFinite())
            throw qint32(FocalLawStatus::NoEntryPoint);
        // The tilt has to be added before focusing, since the focus rules extend this direction
        // from the entry point.
        rotateAboutY(direction, entry.tilt);
        side.focalPoint = focalPoint(entry.point, direction);
        // Replaces whatever y the focus rule returned: the depth and projection rules return 0
        // there.
        side.focalPoint.y() = entry.point.y() + direction.y() + params().indexOffset;
        side.thirdPoint = side.focalPoint;
        side.entryPoint = entry.point;
        side.beamAngle = angle;
        finishLaw(side, angle);
    }
}

Point3D WedgeLawGenerator::soundPathFocus(const Point3D &entry, const Point3D &direction) const
{
    return entry + direction;
}

Point3D WedgeLawGenerator::trueDepthFocus(const Point3D &entry, const Point3D &direction) const
{
    const double depth = params().focalDistance;
    // Just the slope of the direction counts, so unit length will do: entry (10, 0, 0), direction
    // (0.6, 0, 0.8) and depth 20 give x = 25.
    return Point3D(xOnLineAtDepth(entry + direction, entry, depth), 0.0, depth);
}

Point3D WedgeLawGenerator::projectionFocus(const Point3D &entry, const Point3D &direction) const
{
    const double x = params().focalDistance;
    const double z = zOnLineAtX(entry + direction, entry, x);
    // z grows into the part, so a smaller z than the entry's lies back towards the wedge.
    if (entry.z() > z)
        throw qint32(FocalLawStatus::FocalPointAboveEntry);
    return Point3D(x, 0.0, z);
}
