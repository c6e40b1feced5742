#pragma once

#include "views/framework/datamapping.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

// A view's geometry that points to its own pixel-scale record, and its data
// mapping at the values of a view's display reset.
struct MappingScene
{
    MappingScene()
    {
        geometry.scale = &record;
        mapping.resetToDefaults(QStringLiteral("file"), QStringLiteral("scan"), QStringLiteral("view"));
    }
    MappingScene(const MappingScene &) = delete;
    MappingScene &operator=(const MappingScene &) = delete;

    ScaleRecord record;
    ViewGeometry geometry;
    DataMapping mapping;
};
