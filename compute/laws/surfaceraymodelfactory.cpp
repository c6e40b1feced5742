/*
 * Picks the ray model from the contact kind alone; convex and concave cylinders along one axis get
 * the same class, and the description passed with each call tells them apart.
 */
#include "compute/laws/surfaceraymodelfactory.h"

#include "compute/laws/cylinderxsurfaceraymodel.h"
#include "compute/laws/cylinderysurfaceraymodel.h"
#include "compute/laws/flatsurfaceraymodel.h"
#include "compute/laws/probedescription.h"

std::shared_ptr<const SurfaceRayModel> makeSurfaceRayModel(int contactSurface)
{
    switch (contactSurface) {
    case ProbeDescription::FlatContact:
        return std::make_shared<FlatSurfaceRayModel>();
    case ProbeDescription::ConvexAlongX:
    case ProbeDescription::ConcaveAlongX:
        return std::make_shared<CylinderXSurfaceRayModel>();
    case ProbeDescription::ConvexAlongY:
    case ProbeDescription::ConcaveAlongY:
        return std::make_shared<CylinderYSurfaceRayModel>();
    default:
        // WedgeLawGenerator tests for this empty pointer and throws NoEntryPoint.
        return nullptr;
    }
}
