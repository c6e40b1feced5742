/*
 * Specialises the region view for depth across, ending at the master's point 1, with its own
 * render scales.
 */
#include "views/types/hviewromeo.h"

#include "views/framework/datamapping.h"

HViewRomeo::HViewRomeo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewRegion(typeId, fileKey, scanKey, Axis(ZAxisKind), rangeEndPoint, true, &DataMapping::scanValueToPixel,
                  dataSourceName)
{
}

HViewRomeo::~HViewRomeo()
{
    shutdown();
}

void HViewRomeo::updateRenderScales()
{
    // The early return keeps the cell scales from replacing the whole-pixel scale.
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    // One sample a frame, the lines over the pixels across.
    dataMapping().setCellScales(geometry());
}
