/*
 * Specialises a gate-line view whose across side is the extent of the beam geometry. The mapping
 * supplies both that range and the pixel of a point, and a resize rebuilds the image and its
 * buffers in a fixed order.
 */
#include "views/types/hviewnovember.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/types/hitrecords.h"

HViewNovember::HViewNovember(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewGateLineView(typeId, fileKey, scanKey, dataSourceName)
{
}

HViewNovember::~HViewNovember()
{
    shutdown();
}

QList<DataDimension> HViewNovember::dataDimensions() const
{
    return hitRecords(*this, {SecondXAxisKind});
}

void HViewNovember::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    mirroredPixelOfPoint(point, x, y, [this](const LayerPointPlace &place, int *px, int *py) {
        dataMapping().leafPairValueToPixel(place, &geometry(), px, py);
    });
}

void HViewNovember::acrossScanRange(float &start, float &end)
{
    // No view lock: the frame's rulers ask for the ranges under the
    // parameter lock, which must not come before it.
    dataMapping().beamGeometryRange(&start, &end, &geometry());
}

void HViewNovember::updateRenderScales()
{
    updateFrameSampleScale();
}

void HViewNovember::resizeContentHook()
{
    // One lock spans all five steps, so a thread that takes it never finds the image at one line
    // count and the buffers at another.
    HViewLock lock(this);
    refreshShownFrames();
    updateLineCount();
    allocateSampleImage();
    rebuildBuffers();
    applyDisplaySettings();
}
