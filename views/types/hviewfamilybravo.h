#pragma once

#include "views/types/hviewfamilygolf.h" // base class
#include "views/types/linetables.h"      // LineTableCount

// The fixed-zoom base that owns the sample image: per-frame sample count
// times shown frame count 16-bit samples, all 0 when allocated, and the
// per-frame table of the geometry. Its views read the shown window of the
// scan line under the data source's first point. GUI thread only, but for
// the render steps.
class HViewFamilyBravo : public HViewFamilyGolf
{
    Q_OBJECT

public:
    HViewFamilyBravo(int viewTypeId, const QString &fileKey, const QString &scanKey, bool contentValue,
                     bool cursorOption, const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
                     const StageList &stages);
    ~HViewFamilyBravo() override;

    // Under the view lock: a new image of the mapping's per-frame sample
    // count times its shown frame count samples, all 0, reckoned in 64 bits.
    // Beyond HView::maxLineBufferEntries the image stays empty, so that the
    // picture shows no data, and one error line names the view and the file;
    // false then.
    bool allocateSampleImage();
    // Under the view lock: the per-frame table of one entry per shown frame,
    // all 0, then the line tables.
    void rebuildFrameTables();
    // The default scale of the scale record: whole pixels per shown frame,
    // as many as the pixels along the scan axis give each, or 3 pixels a
    // frame (and as many frames as fit) when that is too narrow or no frame
    // is shown; the samples across from the data rows. Under the view lock.
    void updateWholePixelScale();
    // The whole-pixel scale at the default scale; otherwise the mapping's
    // frame scales and the geometry's samples over the pixels across.
    // Under the view lock.
    void updateFrameSampleScale();
    // The range of the scan axis: the mapping's axis range at the default
    // scale; otherwise with two encoded axes counting the index axis the
    // time range of the rendered block, else the value range.
    void scanSideRange(float &start, float &end);

protected:
    // The reset that the beam cross-sections of this base store, run before
    // a frame of another settings generation: under the view lock the
    // picture cleared and a rendering of the view's settings asked.
    void clearAndRedraw(int frameGeneration);
    // Under the view lock, after the render scales: at the default scale
    // the per-pixel table of whole pixels per frame, else the line tables
    // by the layout mode, counting as the view type reads its frames.
    void buildSampleTables(LineTableCount count);
    // The shown frames of the scan line of the data source's first point:
    // line times the frames of a line plus the first shown frame, and on.
    // Without a point the list is empty.
    void fillFrameSelection(FrameSelection &selection) override;
    // The shown frames make one list.
    void fillReaderRequestB(GridSettings &request) override;
};
