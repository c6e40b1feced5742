// The scan options and the zoom step of the base view.
#include "views/framework/hview.h"

#include "views/framework/hviewlock.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include <algorithm>

using hmi::param::ParamLocker;

// Passes the number of frames of the line to the view's options and then renews the scan axis,
// which reads the visible frame count that those options compute.
void HView::refreshScanOptions()
{
    HViewLock lock(this);
    {
        ParamLocker locker;
        ConfigRoot *config = fileNode()->configRoot();
        EncodersConfig *encoders = config->encoders();
        const int lineFrames = encoders->isEncoded() ? encoders->scanAxis()->positionCountValue()
                                                     : config->inspection()->encodedFrameCount()->integerValue();
        // A negative count becomes 0 before the unsigned cast. A view without a node is skipped.
        if (DataViewParams *params = viewParams())
            params->setFrameCount(unsigned(std::max(0, lineFrames)));
    }
    // The view lock is still held here and refreshScanAxis() takes it again, so it has to be
    // re-entrant.
    refreshScanAxis();
}

void HView::setZoomStep(int step)
{
    m_zoomStep = step;
    // Forced, because the mode itself does not change and would otherwise end the call early.
    applyLayoutMode(quint32(m_geometry.layoutMode), true);
    if (m_changeCallback && !m_updatesSuppressed)
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
}
