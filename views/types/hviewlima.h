#pragma once

#include "views/types/hviewfamilycharlie.h" // base class
#include "views/types/topviewdepths.h"      // embedded

#include "param/enums/viewtype.h" // the type id

// The top view of the region of the view's master cursor (view-type id 14):
// the frames of the scan line of the master's first point along the scan
// axis against x across it, from the x of the master's point 0 to that of
// its point 2, one line per pixel, each line the strongest sample that the
// beam geometry places on it. The view container offers it no cursors. GUI
// thread only, but for the render steps.
class HViewLima : public HViewFamilyCharlie
{
    Q_OBJECT

public:
    static constexpr int typeId = MasterRegionTopViewType;
    // The master's point that ends the region.
    static constexpr int rangeEndPoint = 2;

    HViewLima(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewLima() override;

    static const StageList &stages();

    // The x of the master's points 0 and 2, in that order.
    bool regionRange(float &start, float &end) override;

protected:
    void placeToPixel(const LayerPointPlace &place, int *x, int *y) override;
    // The family's layout, then the frame data of the master's points, and
    // while the mode flag is set where the scan's samples lie in the
    // master's depth range; then tells the frame to repaint.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // While the mode flag is set, each line shows the depth of its strongest
    // sample within the master's depth range; else the family's image.
    void renderPass0(RenderState *state) override;

private:
    void takeDepths();

    // Read by the depth image step under the view lock.
    TopViewDepths m_depths;
};
