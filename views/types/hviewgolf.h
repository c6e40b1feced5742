#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewfamilydelta.h" // base class
#include "views/types/topviewdepths.h"    // embedded
#include "views/types/viewdataexport.h"   // the export role, returned by value

#include "param/enums/viewtype.h" // the type id

class CursorMeasurements;

// The top view (view-type id 9): the frames of one scan line along the scan
// axis against the part's x across it, within the x span of the view's
// master cursor, a box of four corner points. Each frame gives one line of
// values across x, the strongest sample of the frame that the probe and beam
// geometry place on each line (TopViewLineStage); the shown frames of the
// line are gathered and coloured through the view's colour table, by that
// sample's level or, while the mode flag is set, by its depth within the
// master's depth range. The view keeps its interface culling equal to that of the view it was extracted
// from. GUI thread only.
class HViewGolf : public HViewFamilyDelta
{
    Q_OBJECT

public:
    static constexpr int typeId = TopViewType;
    // The low amplitude threshold: the master's amplitude, in per cent,
    // times thresholdPercent times thresholdFullScale (K1 and K2), as a
    // 16-bit level.
    static constexpr double thresholdPercent = 0.01;
    static constexpr double thresholdFullScale = 32768.0;
    // The change flag that the scan's interface gate and the source view's
    // culling raise.
    static constexpr int displaySettingsFlag = 3;

    HViewGolf(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewGolf() override;

    static const StageList &stages();

    // The cursor kinds that the view offers, as its data dimensions: the
    // gate (5) and the second x (7), each with the file key and the data
    // source's name.
    QList<DataDimension> dataDimensions() const override;
    // A layer point at its scan line's pixel across the scan axis and at
    // its share of the master's x range along the other side, mirrored as
    // the view is; the no-pixel pair in the special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Layout modes 0 and 1 show the scan axis across and the master's x
    // range down, modes 2 and 3 the other way round; other modes write
    // nothing. A master of fewer than three points writes nothing either.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The scan-axis window shown, and the x of the master's points 0 and 2,
    // in that order; false, with one error line, for a master without them.
    void scanAxisRange(float &start, float &end);
    bool masterRange(float &start, float &end);

    // Under the view lock: the data mapping set up anew, the tables of the
    // picture rebuilt and the low amplitude threshold taken from the
    // master's first point.
    void rebuildDataMapping();
    // Copies the source view's interface culling to the view's own, when it
    // differs and the leaf is free; a failure is logged and copies nothing.
    void refreshCulling();
    // What the view drew as CSV: the image-data exporter, or in the mode
    // flag's depths the frame-table exporter, for the view's scan; false,
    // with one error line, without one.
    bool exportToCsv(const QString &path);
    // The exporter role that exportToCsv asks for now.
    ViewDataExport::Role csvExportRole() const
    {
        return modeFlag() ? ViewDataExport::FrameTable : ViewDataExport::ImageData;
    }
    // The base's subscription, then the scan's interface gate and the source
    // view's culling, and the master's corners and amplitude; a master, scan
    // or source view that cannot be resolved ends the watches.
    void subscribeTopViewParameters();

public slots:
    void displaySettingsChanged();

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void fillReaderRequestB(GridSettings &request) override;
    void renderPass1(RenderState *state) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    // The layout of the picture: the frames shown, one line per pixel row
    // across the scan axis, the scale record and the tables.
    void resizeContentHook() override;
    void updateView() override;

private:
    // The table builder of the picture, run when the mapping changed.
    void rebuildTables();
    void layoutLines();
    // The low amplitude threshold from the master's first point.
    void takeThreshold();
    // Where the samples of the scan lie in the master's depth range, for the
    // depth mode's image.
    void takeDepths();
    // The master's points; the caller holds the parameter lock.
    QList<CursorMeasurements *> masterPoints() const;
    // The view structure of the view that owns the master layer; throws the
    // parameter tree's exception when the layer or its view is missing.
    hmi::param::Param *sourceView() const;

    // Read by the depth mode's image step under the view lock.
    TopViewDepths m_depths;
};
