#pragma once

#include "views/types/hviewregion.h" // base class

#include "param/enums/viewtype.h" // the type id

// The top view of the region of the view's master cursor with its own
// sample image (view-type id 21): the shown frames of the scan line of the
// master's first point along the scan axis against x across, from the x of
// the master's point 0 to that of its point 2, each line the strongest
// sample that the beam geometry places on it. At the default scale every
// frame is a whole number of pixels wide. GUI thread only, but for the
// render steps.
class HViewQuebec : public HViewRegion
{
    Q_OBJECT

public:
    static constexpr int typeId = RegionTopViewType;
    // The master's point that ends the x range.
    static constexpr int rangeEndPoint = 2;

    HViewQuebec(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewQuebec() override;

protected:
    // Whole pixels per frame at the default scale; otherwise one line per
    // row, the mapping's scales and one sample over the pixels across.
    void updateRenderScales() override;
};
