/*
 * Holds what the region views share, while the derived class passes in the axis, the end point,
 * the choice of x or depth and the member function that places a point. Ranges, layout and cursor
 * placement all work from these constants, so they agree on one region. The derived class adds the
 * render scales.
 */
#include "views/types/hviewregion.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstagekind.h"
#include "views/types/hitrecords.h"
#include "views/types/topviewlinestage.h"

#include "document/stages/blockcollectorstage.h"

#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"

HViewRegion::HViewRegion(int viewTypeId, const QString &fileKey, const QString &scanKey, const Axis &regionAxis,
                         int rangeEndPoint, bool depth, PointToPixel pointToPixel, const QString &dataSourceName)
    : HViewFamilyAlpha(viewTypeId, fileKey, scanKey, regionAxis, dataSourceName, stages())
    , m_rangeEndPoint(rangeEndPoint)
    , m_depth(depth)
    , m_pointToPixel(pointToPixel)
{
}

// Does not shut the view down: the derived destructors do that while their overrides still exist,
// and a new derived class has to do the same.
HViewRegion::~HViewRegion() = default;

const HView::StageList &HViewRegion::stages()
{
    static const HViewStage<TopViewLineStage, LineStageKind> lines;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&lines, &frames};
    return list;
}

QList<DataDimension> HViewRegion::dataDimensions() const
{
    return hitRecords(*this, {AmplitudeAxisKind, SecondXAxisKind});
}

void HViewRegion::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    // The placement function is called through the member pointer given at construction, so this
    // code needs no test of the view type.
    mirroredPixelOfPoint(point, x, y, [this](const LayerPointPlace &place, int *px, int *py) {
        (dataMapping().*m_pointToPixel)(place, geometry(), px, py);
    });
}

bool HViewRegion::regionRange(float &start, float &end)
{
    return regionReadings(0, m_rangeEndPoint, m_depth, start, end);
}

void HViewRegion::rangeOfSide1(float &start, float &end)
{
    if (isHorizontalLayout())
        scanSideRange(start, end);
    else
        regionRange(start, end);
}

void HViewRegion::rangeOfSide2(float &start, float &end)
{
    if (isHorizontalLayout())
        regionRange(start, end);
    else
        scanSideRange(start, end);
}

void HViewRegion::postConstructHook()
{
    // Runs before the parameter lock is taken; the base hook and the watching of the corners then
    // share one lock.
    fitOwnSourceBox();
    hmi::param::ParamLocker locker;
    HViewFamilyAlpha::postConstructHook();
    watchRegionCorners();
}

void HViewRegion::resizeContentHook()
{
    layOutRegion(m_rangeEndPoint, m_depth);
}
