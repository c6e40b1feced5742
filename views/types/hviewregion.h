#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewfamilyalpha.h" // base class

struct DataMapping;
struct LayerPointPlace;
struct ViewGeometry;

// The base of the views of the region of the view's master cursor with
// their own sample image: the shown frames of the scan line of the master's
// first point along the scan axis against one position of the part across,
// from that position of the master's point 0 to the one of its end point.
// The view types differ in the position (x or depth), the end point, the
// strategy that places a cursor point, and their render scales. GUI thread
// only, but for the render steps.
class HViewRegion : public HViewFamilyAlpha
{
    Q_OBJECT

public:
    // How a view type places a cursor point in its geometry.
    using PointToPixel = void (DataMapping::*)(const LayerPointPlace &, const ViewGeometry &, int *, int *) const;

    // The region across runs from the master's point 0 to rangeEndPoint,
    // in x or, with depth, in z.
    HViewRegion(int viewTypeId, const QString &fileKey, const QString &scanKey, const Axis &regionAxis,
                int rangeEndPoint, bool depth, PointToPixel pointToPixel, const QString &dataSourceName);
    ~HViewRegion() override;

    static const StageList &stages();

    // The gate (5) and the second x (7), with the file key and the master's
    // name.
    QList<DataDimension> dataDimensions() const override;
    // The point at its frame along the scan axis and its share of the
    // master's range across, mirrored as the picture is; nothing in the
    // special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Layout modes 0 and 1: the scan axis across and the region down; every
    // other mode the region across and the scan axis down.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The position of the master's point 0 and end point.
    bool regionRange(float &start, float &end);

protected:
    void postConstructHook() override;
    // The shown frames, the lines of one row each, the sample image, the
    // tables and the display settings.
    void resizeContentHook() override;

private:
    const int m_rangeEndPoint;
    const bool m_depth;
    const PointToPixel m_pointToPixel;
};
