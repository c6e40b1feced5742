#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewfamilybravo.h" // base class

#include "param/enums/viewtype.h" // the type id

class CursorMeasurements;
class FrameDecoder;
class TofdScanConfig;

// The fixed-scale scan-over-depth view (view-type id 20): the shown frames
// of the scan line of the data source's first point along the scan axis
// against depth, through the depth map of the time-of-flight diffraction
// scan, from the family's sample image. At its default scale every frame is
// a whole number of pixels wide, 3 when the view is too narrow for more.
// While the scan straightens its frames, the decoding centres its window on
// the sample of depth 0. GUI thread only, but for the render steps.
class HViewPapa : public HViewFamilyBravo
{
    Q_OBJECT

public:
    static constexpr int typeId = FixedScaleDepthViewType;
    // The depth range spans all samples (Kd).
    static constexpr double depthSpan = 1.0;
    // The change flag that the scan's straightening and the part's thickness
    // raise.
    static constexpr int straighteningFlag = 3;

    HViewPapa(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewPapa() override;

    static const StageList &stages();

    // The angular cursor (3) and the second x (7).
    QList<DataDimension> dataDimensions() const override;
    // As the view with the hyperbolic cursor, the frame counted from the
    // first shown frame and the scale record's first line.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Layout modes 0 and 1: the scan axis across and the depth down; modes 2
    // and 3 the other way round; other modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    QString addHyperbolicCursor(int layerId) override;

public slots:
    void straighteningChanged();

protected:
    // The scan's layout; while it straightens, the window centred on the
    // sample of depth 0.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    // The shown frames, the sample image and the tables.
    void resizeContentHook() override;
    void updateView() override;

private:
    // Whole pixels per frame at the default scale; otherwise the mapping's
    // frame scales, the samples across from the data rows and the record's
    // frame count of the scan axis's steps.
    void updateRenderScales();
    void rebuildTables();
    // Under the parameter lock: the scan's TOFD settings of a kind-3 scan,
    // null otherwise; a kind-3 scan of another structure is logged once.
    const TofdScanConfig *tofdScan();

    bool m_wrongScanLogged = false;
};
