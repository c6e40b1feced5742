#include "views/types/hviewgatelineview.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/types/gatelineframes.h"

#include "document/stages/framedecoder.h"

#include "param/core/paramlocker.h"

namespace hviewgatelineviewdetail {

// The lines' second axis: x across the scan line.

} // namespace hviewgatelineviewdetail

HViewGateLineView::HViewGateLineView(int viewTypeId, const QString &fileKey, const QString &scanKey,
                                     const QString &dataSourceName)
    : HViewFamilyAlpha(viewTypeId, fileKey, scanKey, Axis(XAxisKind), dataSourceName, gatelineframes::stages())
{
}

HViewGateLineView::~HViewGateLineView() = default;

void HViewGateLineView::rangeOfSide1(float &start, float &end)
{
    if (isHorizontalLayout())
        scanSideRange(start, end);
    else
        acrossScanRange(start, end);
}

void HViewGateLineView::rangeOfSide2(float &start, float &end)
{
    if (isHorizontalLayout())
        acrossScanRange(start, end);
    else
        scanSideRange(start, end);
}

void HViewGateLineView::fillFrameDecoder(FrameDecoder &decoder)
{
    // The lines come from the gates, not from the data source's point.
    fillScanLayout(decoder);
    m_follower.fillDecodeLists(decoder);
    HViewLock lock(this);
    // Counted anew, so that the run of each frame follows the scan's beams
    // even without a new layout.
    updateLineCount();
    gatelineframes::fitLineToRun(decoder, geometry().lineCount, samplesPerFrame());
    callMappingHook();
}

void HViewGateLineView::postConstructHook()
{
    HViewFamilyAlpha::postConstructHook();
    hmi::param::ParamLocker locker;
    m_follower.rebind();
}
