/*
 * Gives the family base a region bounded in x by the master's points 0 and 2, and a second image
 * mode that colours lines by depth. Filling a frame decoder resets the depth table and, while the
 * mode flag is set, computes it again. The image step that the render pass queues reads the table
 * later, so the two sides share it.
 */
#include "views/types/hviewlima.h"

#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/types/regionreadings.h"
#include "views/types/topviewlinestage.h"

#include "views/framework/hviewlock.h"
#include "views/framework/renderstate.h"

#include "document/filenode.h"
#include "document/stages/blockcollectorstage.h"

#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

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
    {
        HViewLock lock(this);
        // Emptied before the load, so a load that throws, or a cleared mode flag, leaves no depths
        // of the previous region behind.
        m_depths = TopViewDepths();
    }
    loadRegionFrames(decoder);
    if (modeFlag())
        takeDepths();
    notifyRepaint();
}

void HViewLima::takeDepths()
{
    HViewLock lock(this);
    hmi::param::ParamLocker locker;
    const SourceScan source(*fileNode()->configRoot()->scans()->typedChild(scanKey()));
    // The line sample map has set the master's depth range.
    m_depths = TopViewDepths(source.geometryTableProfile(), source.sampleCount(), geometry().rangeOrigin,
                             geometry().rangeExtent);
}

void HViewLima::renderPass0(RenderState *state)
{
    if (!modeFlag()) {
        HViewFamilyCharlie::renderPass0(state);
        return;
    }
    // The step is only queued here and captures the view itself, so the view must outlive the
    // render list. Input other than a frame list leaves the shape untouched.
    state->renderList.append([this](DataMapping &, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind == RenderInput::FrameList)
            m_depths.colourImage(&shape, input.frames, shape.lineCount);
    });
}
