#pragma once

#include "views/types/hviewfamilyalpha.h" // base class

// The end view of the region of the view's master cursor with its own
// sample image (view-type id 22): the shown frames of the scan line of the
// master's first point along the scan axis against depth across, from the z
// of the master's point 0 to that of its point 1, each line the strongest
// sample that the beam geometry places at its depth. At the default scale
// every frame is a whole number of pixels wide. GUI thread only, but for
// the render steps.
class HViewRomeo : public HViewFamilyAlpha
{
    Q_OBJECT

public:
    static constexpr int typeId = 22;
    // The master's point that ends the depth range.
    static constexpr int rangeEndPoint = 1;
    // The stage kinds: lines packed side by side, then the gathered frames.
    static constexpr int lineStageKind = 3;
    static constexpr int collectorStageKind = 5;

    HViewRomeo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewRomeo() override;

    static const StageList &stages();

    // The gate (5) and the second x (7), with the file key and the master's
    // name.
    QList<DataDimension> dataDimensions() const override;
    // The point at its frame along the scan axis and its share of the
    // master's depth range across, mirrored as the picture is; nothing in
    // the special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Layout modes 0 and 1: the scan axis across and the region down; every
    // other mode the region across and the scan axis down.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The z of the master's points 0 and 1.
    bool regionRange(float &start, float &end);

protected:
    // Whole pixels per frame at the default scale; otherwise the cell
    // scales of one sample a frame and the lines over the pixels across.
    void updateRenderScales() override;
    void postConstructHook() override;
    // The shown frames, the lines of one row each, the sample image, the
    // tables and the display settings.
    void resizeContentHook() override;
};
