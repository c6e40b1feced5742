#pragma once

#include "views/types/hviewfamilyfoxtrot.h" // base class
#include "views/types/scanlinepicture.h"    // embedded

#include "param/enums/viewtype.h" // the type id

// The scan-axis view over geometric depth (view-type id 16): the frames of
// the scan line of the master's first point along the scan axis, a column a
// frame, against the samples of the beam under that point across it, the
// depth side following the scan's geometry (the depth map of a
// time-of-flight diffraction scan, which also follows its lateral wave).
// The view container offers the point and freehand cursors, and the view
// makes hyperbolic cursors. GUI thread only, but for the render steps.
class HViewMike : public HViewFamilyFoxtrot
{
    Q_OBJECT

public:
    static constexpr int typeId = GeometricDepthViewType;
    // The share of the samples at which the depth side ends (K): all of
    // them.
    static constexpr double depthSpan = 1.0;

    HViewMike(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewMike() override;

    static const StageList &stages();

    // Layout modes 0 and 1: (0, width) across and the depth range down;
    // modes 2 and 3 the depth range across and (0, height) down; other modes
    // write nothing. The depth range maps the shares 0 and depthSpan of the
    // samples through the scan's depth map.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // A hyperbolic cursor through the cursor manager; empty when refused.
    QString addHyperbolicCursor(int layerId) override;
    // A layer point at its scan step along the scan axis and at the share
    // of its depth (third data coordinate) times the extent across, then
    // mirrored as the picture is; only mirrored in other modes.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;

    const ScanLinePicture &picture() const { return m_picture; }
    // Under the view lock: the data mapping set up anew, then the index
    // table. A failure is logged.
    void rebuildDataMapping();
    // Under the view lock: the locked buffer reset, then the across table
    // over the mapping's sample count and the picture's per-pixel table.
    void rebuildIndexTable();

public slots:
    void depthSettingsChanged();

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillReaderRequestB(GridSettings &request) override;
    // The scan's layout, then the beam of the master's first point; a master
    // that is not consistent is logged and keeps the layout's beam.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void renderPass0(RenderState *state) override;
    void renderPass1(RenderState *) override {}
    // Under the parameter lock: the base's subscription, and on a
    // time-of-flight diffraction scan its lateral wave position, its probes'
    // centre spacing and the part's thickness, which move the depths; a
    // kind-3 scan of another structure is logged and leaves them unwatched.
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;
    void updateView() override;

private:
    void depthRange(float &start, float &end);

    ScanLinePicture m_picture{ScanLinePicture::FrameValues::samples};
};
