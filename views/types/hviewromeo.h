#pragma once

#include "views/types/hviewregion.h" // base class

#include "param/enums/viewtype.h" // the type id

// The end view of the region of the view's master cursor with its own
// sample image (view-type id 22): the shown frames of the scan line of the
// master's first point along the scan axis against depth across, from the z
// of the master's point 0 to that of its point 1, each line the strongest
// sample that the beam geometry places at its depth. At the default scale
// every frame is a whole number of pixels wide. GUI thread only, but for
// the render steps.
class HViewRomeo : public HViewRegion
{
    Q_OBJECT

public:
    static constexpr int typeId = RegionEndViewType;
    // The master's point that ends the depth range.
    static constexpr int rangeEndPoint = 1;

    HViewRomeo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewRomeo() override;

protected:
    // Whole pixels per frame at the default scale; otherwise the cell
    // scales of one sample a frame and the lines over the pixels across.
    void updateRenderScales() override;
};
