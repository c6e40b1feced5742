#include "views/types/hviewromeo.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/types/hitrecords.h"
#include "views/types/topviewlinestage.h"

#include "document/stages/blockcollectorstage.h"

#include "param/core/paramlocker.h"

namespace hviewromeodetail {

constexpr int gateKind = 5;
constexpr int secondXKind = 7;

} // namespace hviewromeodetail

HViewRomeo::HViewRomeo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyAlpha(typeId, fileKey, scanKey, Axis(2), dataSourceName, stages())
{
}

HViewRomeo::~HViewRomeo()
{
    shutdown();
}

const HView::StageList &HViewRomeo::stages()
{
    static const HViewStage<TopViewLineStage, lineStageKind> lines;
    static const HViewStage<BlockCollectorStage, collectorStageKind> frames;
    static const StageList list{&lines, &frames};
    return list;
}

QList<DataDimension> HViewRomeo::dataDimensions() const
{
    return hitRecords(*this, {hviewromeodetail::gateKind, hviewromeodetail::secondXKind});
}

void HViewRomeo::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    x = -1;
    y = -1;
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) > 3)
        return;
    dataMapping().scanValueToPixel(place, geometry(), &x, &y);
    mirrorPixel(x, y);
}

bool HViewRomeo::regionRange(float &start, float &end)
{
    return regionReadings(0, rangeEndPoint, true, start, end);
}

void HViewRomeo::rangeOfSide1(float &start, float &end)
{
    if (isHorizontalLayout())
        scanSideRange(start, end);
    else
        regionRange(start, end);
}

void HViewRomeo::rangeOfSide2(float &start, float &end)
{
    if (isHorizontalLayout())
        regionRange(start, end);
    else
        scanSideRange(start, end);
}

void HViewRomeo::updateRenderScales()
{
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    // One sample a frame, the lines over the pixels across.
    dataMapping().setCellScales(geometry());
}

void HViewRomeo::postConstructHook()
{
    hmi::param::ParamLocker locker;
    HViewFamilyAlpha::postConstructHook();
    watchRegionCorners();
}

void HViewRomeo::resizeContentHook()
{
    layOutRegion(rangeEndPoint, true);
}
