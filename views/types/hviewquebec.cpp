/*
 * Specialises the region view for x across, ending at the master's point 2, and supplies the
 * render scales that go with it.
 */
#include "views/types/hviewquebec.h"

#include "views/framework/datamapping.h"

HViewQuebec::HViewQuebec(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewRegion(typeId, fileKey, scanKey, Axis(XAxisKind), rangeEndPoint, false, &DataMapping::geometryValueToPixel,
                  dataSourceName)
{
}

HViewQuebec::~HViewQuebec()
{
    shutdown();
}

void HViewQuebec::updateRenderScales()
{
    updateOneSampleAcrossScales();
}
