#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewfamilydelta.h" // base class

#include "param/enums/viewtype.h" // the type id

class CursorMeasurements;
class FrameDecoder;
class TofdScanConfig;

// The scan-over-depth view with the hyperbolic cursor (view-type id 24): the
// frames of the scan line of the data source's first point along the scan
// axis against depth, the depth shown through the depth map of the
// time-of-flight diffraction scan, so that equal screen steps need not be
// equal depth steps. On such a scan it has the decoding straighten every
// frame on its lateral wave while the scan asks for it, and marks the
// straightening window (green) and the removal zone (orange) on the picture
// while their indicators are on. A scan of another kind is drawn as without
// straightening, with one error line. GUI thread only, but for the render
// steps.
class HViewSierra : public HViewFamilyDelta
{
    Q_OBJECT

public:
    static constexpr int typeId = DepthScanViewType;
    // The depth range runs from the depth of the first sample to that of
    // the share depthSpan of the samples (Kd): all of them.
    static constexpr double depthSpan = 1.0;
    // The change flag that the scan's lateral-wave settings raise.
    static constexpr int straighteningFlag = 3;

    HViewSierra(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewSierra() override;

    static const StageList &stages();

    // The second x (7), with the file key and the data source's name.
    QList<DataDimension> dataDimensions() const override;
    // Along the scan axis the middle of the point's frame, across the share
    // of the samples at the point's depth; mirrored as the picture is;
    // nothing in the special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Layout modes 0 and 1: the scan axis across and the depth down; modes 2
    // and 3 the other way round; other modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The depths of the first sample and of depthSpan of the samples; 0 to 0
    // on a scan without a depth map.
    void depthRange(float &start, float &end);
    // A hyperbolic cursor (kind 9) through the cursor manager; empty when the
    // kind has no maker or the view has all its cursors.
    QString addHyperbolicCursor(int layerId) override;
    // The first shown frame, the shown frame count and the frames of a line.
    void frameRange(int &first, int &shown, int &perLine) const;

public slots:
    void straighteningChanged();

protected:
    // Every frame of the scan line of the data source's first point, in
    // order.
    void fillFrameSelection(FrameSelection &selection) override;
    // The scan's layout and the beam of the data source's first point, then
    // the straightening window and the overlay bands of a TOFD scan.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void fillReaderRequestB(GridSettings &request) override;
    // The shown frames of the line coloured into the picture.
    void renderPass1(RenderState *state) override;
    // The overlay bands over it.
    void renderPass2(RenderState *state) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    // The shown frames, the scale record of one line per frame, the tables.
    void resizeContentHook() override;
    void updateView() override;

private:
    // The scan's TOFD settings, null with one error line (once per view) for
    // a scan of another kind; the caller holds the parameter lock.
    const TofdScanConfig *tofdScan();
    void rebuildTables();
    CursorMeasurements *firstPoint() const;

    bool m_wrongScanLogged = false;
};
