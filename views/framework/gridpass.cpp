/*
 * Hands the geometry's grid options and canvas to drawViewGrid; the mapping plays no part.
 */
#include "views/framework/gridpass.h"

#include "views/framework/viewgeometry.h"
#include "views/framework/viewgrid.h"

void gridPass(const DataMapping &, const ViewGeometry &geometry)
{
    if (geometry.gridOptions)
        drawViewGrid(geometry.gridOptions, geometry.canvas, &geometry, nullptr);
}
