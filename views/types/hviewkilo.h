#pragma once

#include "views/types/hviewfamilycharlie.h" // base class

#include "param/enums/viewtype.h" // the type id

// The end view of the region of the view's master cursor (view-type id 13):
// the frames of the scan line of the master's first point along the scan
// axis against depth across it, from the z of the master's point 0 to that
// of its point 1, one line per pixel, each line the strongest sample that
// the beam geometry places at its depth. The view container offers the
// point and freehand cursors on it. GUI thread only, but for the render
// steps.
class HViewKilo : public HViewFamilyCharlie
{
    Q_OBJECT

public:
    static constexpr int typeId = MasterRegionEndViewType;
    // The master's point that ends the region.
    static constexpr int rangeEndPoint = 1;

    HViewKilo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewKilo() override;

    static const StageList &stages();

    // The z of the master's points 0 and 1, in that order.
    bool regionRange(float &start, float &end) override;

protected:
    void placeToPixel(const LayerPointPlace &place, int *x, int *y) override;
    // The family's layout, then the frame data of the master's points.
    void fillFrameDecoder(FrameDecoder &decoder) override;
};
