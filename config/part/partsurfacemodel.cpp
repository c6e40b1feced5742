/*
 * Anchors the surface classes' destructors and swaps a model's surfaces and thickness together,
 * leaving its option alone.
 */
#include "config/part/partsurfacemodel.h"

PartSurface::~PartSurface() = default;
PartPlaneSurface::~PartPlaneSurface() = default;
PartCylinderSurface::~PartCylinderSurface() = default;

void PartSurfaceModel::update(Surfaces surfaces, double thickness)
{
    m_surfaces = std::move(surfaces);
    m_thickness = thickness;
}
