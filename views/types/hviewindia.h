#pragma once

#include "views/types/hviewfamilyfoxtrot.h" // base class
#include "views/types/scanlinepicture.h"    // embedded

#include "param/enums/viewtype.h" // the type id

// The scan-axis view over metal path of the beam under the master cursor
// (view-type id 11): the frames of the scan line of the master's first
// point along the scan axis, a column a frame, against the samples of the
// beam that point lies on across it. The view keeps its interface culling
// equal to that of the view its master was placed on. The view container
// offers the point and freehand cursors on it. GUI thread only, but for the
// render steps.
class HViewIndia : public HViewFamilyFoxtrot
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamMetalPathViewType;

    HViewIndia(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewIndia() override;

    static const StageList &stages();

    // Layout modes 0 and 1: (0, width) across and the data block's metal
    // path down; modes 2 and 3 the metal path across and (0, height) down;
    // other modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The angular cursor (3) and the angular box (7), in that order, each
    // with the file key and the master's name, whatever the position.
    QList<DataDimension> dataDimensions() const override;
    // A layer point at its frame along the scan axis and its sample across,
    // then mirrored as the picture is; only mirrored in other modes.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;

    const ScanLinePicture &picture() const { return m_picture; }
    // Under the view lock: the data mapping set up anew, then the index
    // table. A failure is logged.
    void rebuildDataMapping();
    // Under the view lock: the locked buffer reset, one line a frame and a
    // value a sample, then the across table over the mapping's sample count
    // and the picture's per-pixel table.
    void rebuildIndexTable();

public slots:
    // The base's refresh, then the interface culling of the view the
    // master lies on, copied where this view's differs and is free. A
    // failure is logged.
    void refreshDisplaySettings() override;

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillReaderRequestB(GridSettings &request) override;
    // The scan's layout, then the beam of the master's first point while it
    // lies on the data; a master without points keeps the layout's beam.
    // The zoom step is applied again.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void renderPass0(RenderState *state) override;
    void renderPass1(RenderState *) override {}
    // Under the parameter lock: the base's subscription, the scan's
    // interface gate and the culling of the view the master lies on; a
    // master on no view is logged and leaves that culling unwatched.
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;
    void updateView() override;

private:
    // The view structure the master was placed on; throws when the master
    // or that view is missing. The caller holds the parameter lock.
    hmi::param::Param *sourceView() const;

    ScanLinePicture m_picture{ScanLinePicture::FrameValues::samples};
};
