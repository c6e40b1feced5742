#include "views/types/hviewlima.h"

#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/types/regionreadings.h"
#include "views/types/topviewlinestage.h"

#include "document/stages/blockcollectorstage.h"

HViewLima::HViewLima(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyCharlie(typeId, fileKey, scanKey, Axis(XAxisKind), dataSourceName, stages())
{
}

HViewLima::~HViewLima()
{
    shutdown();
}

const HView::StageList &HViewLima::stages()
{
    static const HViewStage<TopViewLineStage, LineStageKind> lines;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&lines, &frames};
    return list;
}

bool HViewLima::regionRange(float &start, float &end)
{
    return regionreadings::readRange(*this, 0, rangeEndPoint, false, start, end);
}

void HViewLima::placeToPixel(const LayerPointPlace &place, int *x, int *y)
{
    dataMapping().valueToPixelLima(place, geometry(), x, y);
}

void HViewLima::fillFrameDecoder(FrameDecoder &decoder)
{
    HViewFamilyCharlie::fillFrameDecoder(decoder);
    loadRegionFrames(decoder);
    notifyRepaint();
}
