#pragma once

#include "views/types/hviewgatelineview.h" // base class

#include "param/enums/viewtype.h" // the type id

// The beam top view with cursor projections (view-type id 27): the shown
// frames of the scan line along the scan axis against the beams' positions
// along the probe, the range across being the extent of the scan's beam
// profile moved by the index axis's start and first position. Its master
// and reference cursors are projected onto the scan into every decoder it
// fills; only its follower of them refreshes it, no coordinate watch of its
// own cursors. GUI thread only, but for the render steps.
class HViewVictor : public HViewGateLineView
{
    Q_OBJECT

public:
    static constexpr int typeId = CursorProjectionTopViewType;

    HViewVictor(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewVictor() override;

    // None: moving a cursor of this view along any axis does not refresh it.
    QList<DataDimension> dataDimensions() const override;
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // The beams' extent: from the index axis's start plus the smallest
    // coordinate of the beam profile to its first position plus the
    // largest, so that it runs upward also for a profile that runs
    // backwards. A scan or encoder set-up that cannot be read is logged;
    // false then, and nothing is written.
    bool profileRange(float &start, float &end);
    // The framework's display settings, then interface culling on.
    void refreshDisplaySettings() override;

protected:
    // Whole pixels per frame at the default scale; otherwise one line per
    // row, the mapping's scales and one sample over the pixels across.
    void updateRenderScales() override;
    // Across the scan line: the beams' extent, nothing written when it
    // cannot be read.
    void acrossScanRange(float &start, float &end) override;
    // The shown frames, a line a pixel across the beams' extent, the sample
    // image, the tables and the display settings.
    void resizeContentHook() override;
};
