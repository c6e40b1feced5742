#include "views/types/hviewquebec.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/types/hitrecords.h"
#include "views/types/topviewlinestage.h"

#include "document/stages/blockcollectorstage.h"

#include "param/core/paramlocker.h"

namespace hviewquebecdetail {

constexpr int gateKind = 5;
constexpr int secondXKind = 7;

} // namespace hviewquebecdetail

HViewQuebec::HViewQuebec(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyAlpha(typeId, fileKey, scanKey, Axis(0), dataSourceName, stages())
{
}

HViewQuebec::~HViewQuebec()
{
    shutdown();
}

const HView::StageList &HViewQuebec::stages()
{
    static const HViewStage<TopViewLineStage, lineStageKind> lines;
    static const HViewStage<BlockCollectorStage, collectorStageKind> frames;
    static const StageList list{&lines, &frames};
    return list;
}

QList<DataDimension> HViewQuebec::dataDimensions() const
{
    return hitRecords(*this, {hviewquebecdetail::gateKind, hviewquebecdetail::secondXKind});
}

void HViewQuebec::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    x = -1;
    y = -1;
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) > 3)
        return;
    dataMapping().geometryValueToPixel(place, geometry(), &x, &y);
    mirrorPixel(x, y);
}

bool HViewQuebec::regionRange(float &start, float &end)
{
    return regionReadings(0, rangeEndPoint, false, start, end);
}

void HViewQuebec::rangeOfSide1(float &start, float &end)
{
    if (isHorizontalLayout())
        scanSideRange(start, end);
    else
        regionRange(start, end);
}

void HViewQuebec::rangeOfSide2(float &start, float &end)
{
    if (isHorizontalLayout())
        regionRange(start, end);
    else
        scanSideRange(start, end);
}

void HViewQuebec::updateRenderScales()
{
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    PixelScale &scale = renderSettings().pixelScale;
    scale.lineOrigin = 0;
    scale.sampleExtent = shape.lineCount;
    scale.cellTotal = qint32(mapping.frameCount);
    scale.lineExtent = qint32(mapping.frameCount);
    scale.sampleOrigin = 0;
    DataMapping::setScales(shape);
    // One sample across: each line is one value of its frame.
    DataMapping::setLineScale(shape, 1.0f);
    scale.cellTotal = mapping.cellCount();
}

void HViewQuebec::postConstructHook()
{
    hmi::param::ParamLocker locker;
    HViewFamilyAlpha::postConstructHook();
    watchRegionCorners();
}

void HViewQuebec::resizeContentHook()
{
    layOutRegion(rangeEndPoint, false);
}
