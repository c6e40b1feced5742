#pragma once

#include "views/types/hviewfamilyfoxtrot.h" // base class
#include "views/types/scanlinepicture.h"    // embedded

class CursorMeasurements;
struct LayerPointPlace;

// The base of the views of the data that lies between the points of the
// view's master cursor (view types 12, 13 and 14): the frames of the scan
// line of the master's first point along the scan axis, and across it the
// lines that the view type lays over its region, one line per pixel. Samples
// weaker than the master's first amplitude show in the below-threshold
// colour. A master of fewer points than a view reads writes no range and is
// logged; the view then shows no region. GUI thread only, but for the
// render steps.
class HViewFamilyCharlie : public HViewFamilyFoxtrot
{
    Q_OBJECT

public:
    // The master's points whose data coordinates the subscription watches:
    // the corners that span a box.
    static constexpr int firstCorner = 0;
    static constexpr int lastCorner = 3;

    // The first axis is the scan axis; no snap to data.
    HViewFamilyCharlie(int viewTypeId, const QString &fileKey, const QString &scanKey, const Axis &secondAxis,
                       const QString &dataSourceName, const StageList &stages);
    ~HViewFamilyCharlie() override;

    // Layout modes 0 and 1: the horizontal side gets (0, width) and the
    // vertical side the region range; modes 2 and 3 the region range and
    // (0, height); other modes write nothing, nor does a region that cannot
    // be read.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The region across the scan axis: the view type's coordinate of two
    // master points; false, with one error line, for a master without them.
    virtual bool regionRange(float &start, float &end) = 0;
    // A layer point through the view type's strategy in layout modes 0 to
    // 3, then mirrored as the picture is; only mirrored in other modes. A
    // master that the strategy cannot read gives the no-pixel pair.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;

    const ScanLinePicture &picture() const { return m_picture; }
    // Under the view lock: the data mapping set up anew, then the index
    // table. A failure is logged.
    void rebuildDataMapping();
    // Under the view lock: the locked buffer reset, then the across table
    // over the geometry's line count and the picture's per-pixel table.
    void rebuildIndexTable();

public slots:
    // The base's refresh, then the master's first amplitude as the low
    // threshold and the layout anew, to be drawn at the next rendering.
    void refreshDisplaySettings() override;
    // The master's corners or amplitude moved: the layout anew.
    void regionChanged();

protected:
    // The data mapping's set-up from the scan and the view's options; view
    // types that lay out more extend it.
    virtual void setupRegionMapping();
    // The view type's strategy; it reads the master's corners and throws
    // the parameter tree's exception when they are missing.
    virtual void placeToPixel(const LayerPointPlace &place, int *x, int *y) = 0;
    // The shown frames of the scan line of the master's first point.
    void fillFrameSelection(FrameSelection &selection) override;
    void fillReaderRequestB(GridSettings &request) override;
    // The scan's layout.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The decoder's layout completed from the master's points, its beam and
    // lines; a master that is not consistent is logged and leaves no line to
    // draw.
    void loadRegionFrames(FrameDecoder &decoder);
    // The picture's image step; the picture does not move frame by frame.
    void renderPass0(RenderState *state) override;
    void renderPass1(RenderState *) override {}
    void postConstructSlot1() override;
    // The base's steps, the shown frames, one line per pixel across the
    // scan axis over the region, and the tables.
    void resizeContentHook() override;
    void updateView() override;
    // A data source that the view made itself becomes a box over the scan's
    // beams; then the region's subscription.
    void postConstructHook() override;
    // Under the parameter lock: the base's subscription, then the x and z
    // of the master's corners 0 and 3 and the amplitude of point 0, as far
    // as the master has them; a shorter master is logged once.
    void subscribeRegionParameters();

private:
    void takeThreshold();
    void layOutLines();

    ScanLinePicture m_picture{ScanLinePicture::FrameValues::lines};
};
