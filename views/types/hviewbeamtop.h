#pragma once

#include "views/types/hviewfamilydelta.h" // base class
#include "views/types/hviewtangolayout.h" // embedded

#include <exception>

struct LayerPointPlace;

// The base of the beam top views: every frame of the file seen from above,
// the scan positions of its lines along the scan side and the index axis
// widened by the beams' extent along the index side, laid out as the table
// of the file's scan (across in layout modes 0 and 1, down in modes 2 and
// 3). The view types differ in the strategy that places a cursor point, the
// range of the scan side and how they decode their frames. Zooming stays
// off. GUI thread only, but for the render steps.
class HViewBeamTop : public HViewFamilyDelta
{
    Q_OBJECT

public:
    // How a view type places a cursor point in its geometry.
    using PointToPixel = void (DataMapping::*)(const LayerPointPlace &, const ViewGeometry &, int *, int *) const;

    HViewBeamTop(int viewTypeId, const QString &fileKey, const QString &scanKey, PointToPixel pointToPixel,
                 const QString &dataSourceName, const StageList &stages);
    ~HViewBeamTop() override;

    // The scan side across and the index axis with the beams' extent down
    // in layout modes 0 and 1, the other way round in modes 2 and 3; other
    // modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // A point at its frame's line across and its place on the index axis
    // down, mirrored as the picture is; a point that cannot be placed gives
    // (-1, -1) and one error line.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;

    // The table laid out last, read under the parameter lock.
    const HViewTangoLayout &tableLayout() const { return m_layout; }
    // The pixels across the index side: the height in layout modes 0 and
    // 1, else the width.
    int indexPixels();

protected:
    // Every frame of the file.
    void fillFrameSelection(FrameSelection &selection) override;
    void fillReaderRequestB(GridSettings &request) override;
    // The amplitude or, with the depth flag, the depth picture.
    void renderPass1(RenderState *state) override;
    void updateView() override;

    // The range of the scan side: the mapping's value range.
    virtual void scanRange(float &start, float &end);
    // Under the parameter lock: the layout of the file's table.
    void readLayout();
    // The layout read anew; a failure leaves the last one, with one error
    // line.
    void refreshLayout();
    // Under the view lock: the layout refreshed and the picture laid out by
    // it.
    void layOutTable();
    // The table into the decoder at the view's index pixels, and the depth
    // flag.
    void fillTableDecoder(FrameDecoder &decoder);
    // One error line: the view and its file, what failed and why.
    void logFailure(const QString &what, const std::exception &error) const;

    HViewTangoLayout &layout() { return m_layout; }

private:
    const PointToPixel m_pointToPixel;
    HViewTangoLayout m_layout;
};
