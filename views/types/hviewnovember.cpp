#include "views/types/hviewnovember.h"

#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/types/gatelineframes.h"
#include "views/types/hitrecords.h"

#include "document/stages/framedecoder.h"

#include "param/core/paramlocker.h"

namespace hviewnovemberdetail {

constexpr int secondXKind = 7;

} // namespace hviewnovemberdetail

HViewNovember::HViewNovember(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyAlpha(typeId, fileKey, scanKey, Axis(0), dataSourceName, gatelineframes::stages())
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

void HViewNovember::fanRange(float &start, float &end)
{
    HViewLock lock(this);
    dataMapping().beamGeometryRange(&start, &end, &geometry());
}

void HViewNovember::rangeOfSide1(float &start, float &end)
{
    if (isHorizontalLayout())
        scanSideRange(start, end);
    else
        fanRange(start, end);
}

void HViewNovember::rangeOfSide2(float &start, float &end)
{
    if (isHorizontalLayout())
        fanRange(start, end);
    else
        scanSideRange(start, end);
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

void HViewNovember::fillFrameDecoder(FrameDecoder &decoder)
{
    // The lines come from the gates, not from the data source's point.
    fillScanLayout(decoder);
    m_follower.fillDecodeLists(decoder);
    HViewLock lock(this);
    gatelineframes::fitLineToRun(decoder, geometry().lineCount, samplesPerFrame());
    callMappingHook();
}

void HViewNovember::postConstructHook()
{
    HViewFamilyAlpha::postConstructHook();
    hmi::param::ParamLocker locker;
    m_follower.rebind();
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
