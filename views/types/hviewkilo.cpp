/*
 * Shows the frames of a region that two points of a master cursor, 0 and 1, bound in z. It
 * supplies its family base with the region's range, the pixel of a point through the data mapping,
 * and a decoder filled in two steps.
 */
#include "views/types/hviewkilo.h"

#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/types/regionreadings.h"
#include "views/types/topviewlinestage.h"

#include "document/stages/blockcollectorstage.h"

HViewKilo::HViewKilo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyCharlie(typeId, fileKey, scanKey, Axis(ZAxisKind), dataSourceName, stages())
{
}

HViewKilo::~HViewKilo()
{
    shutdown();
}

const HView::StageList &HViewKilo::stages()
{
    static const HViewStage<TopViewLineStage, LineStageKind> lines;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    // The descriptors are function statics because the list holds their addresses for as long as
    // the program runs.
    static const StageList list{&lines, &frames};
    return list;
}

bool HViewKilo::regionRange(float &start, float &end)
{
    return regionreadings::readRange(*this, 0, rangeEndPoint, true, start, end);
}

void HViewKilo::placeToPixel(const LayerPointPlace &place, int *x, int *y)
{
    dataMapping().valueToPixelKilo(place, geometry(), x, y);
}

void HViewKilo::fillFrameDecoder(FrameDecoder &decoder)
{
    HViewFamilyCharlie::fillFrameDecoder(decoder);
    loadRegionFrames(decoder);
}
