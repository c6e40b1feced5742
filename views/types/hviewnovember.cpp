#include "views/types/hviewnovember.h"

#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/types/hitrecords.h"

namespace hviewnovemberdetail {

constexpr int secondXKind = 7;

} // namespace hviewnovemberdetail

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
    return hitRecords(*this, {hviewnovemberdetail::secondXKind});
}

void HViewNovember::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    x = -1;
    y = -1;
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) > 3)
        return;
    dataMapping().leafPairValueToPixel(place, &geometry(), &x, &y);
    mirrorPixel(x, y);
}

void HViewNovember::acrossScanRange(float &start, float &end)
{
    HViewLock lock(this);
    dataMapping().beamGeometryRange(&start, &end, &geometry());
}

void HViewNovember::updateRenderScales()
{
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    mapping.setFrameScales(shape);
    PixelScale &scale = renderSettings().pixelScale;
    const int across = isHorizontalLayout() ? shape.height : shape.width;
    if (across > 0)
        scale.samplesPerPixel = float(qint64(shape.endIndex) - shape.startIndex) / float(across);
    scale.cellTotal = mapping.cellCount();
}

void HViewNovember::resizeContentHook()
{
    HViewLock lock(this);
    refreshShownFrames();
    updateLineCount();
    allocateSampleImage();
    rebuildBuffers();
    applyDisplaySettings();
}
