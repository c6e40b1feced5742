#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewfamilydelta.h" // base class
#include "views/types/viewdataexport.h"   // the export request, returned by value

#include <exception>

class CursorMeasurements;

// What the views share that lay the frames of the scan line of their
// master's first point out along the scan axis and show, across it, one
// line of values per frame: the beam under the master (view 7), the
// master's depth span (view 10) or the beams in a gate (view 6, the
// C-scan). The frames shown of that line are gathered and coloured through
// the view's colour table, a column (row) a frame; the values of a frame
// are its samples or the lines of its block. Each view type keeps its
// interface culling in its own way at every display-settings refresh,
// which a change of the scan's interface gate also brings. GUI thread only,
// but for the render steps.
class HViewCursorLine : public HViewFamilyDelta
{
    Q_OBJECT

public:
    // What the values of one frame are: its samples, or the lines that the
    // view lays across the scan axis.
    enum class FrameValues {
        samples,
        lines
    };

    HViewCursorLine(int viewTypeId, const QString &fileKey, const QString &scanKey, bool cursorOption,
                    const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
                    const StageList &stages, FrameValues values);
    ~HViewCursorLine() override;

    // Layout modes 0 and 1 show the scan axis along side 1 and what lies
    // across it along side 2, modes 2 and 3 the other way round; other
    // modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The scan-axis window, from half a step before its first frame to half
    // a step past its last.
    virtual void scanAxisRange(float &start, float &end);
    // What the view shows across the scan axis.
    virtual void acrossRange(float &start, float &end) = 0;

    // The values of one frame: the mapping's samples or the geometry's
    // lines.
    int valuesPerFrame();
    // The frames last drawn, one line of values each, through the
    // image-data exporter; false, with one error line and no file, without
    // one.
    virtual bool exportToCsv(const QString &path);
    // The exporter role that exportToCsv asks for now.
    virtual ViewDataExport::Role csvExportRole() const { return ViewDataExport::ImageData; }
    // Under the view lock: the data mapping set up anew from the scan, then
    // the view type's own set-up and the picture's tables. A failure is
    // logged and leaves the tables as they were.
    void rebuildDataMapping();
    // Brings the view's interface culling to what the view type keeps it
    // at; a failure is logged and changes nothing.
    virtual void refreshCulling() = 0;

public slots:
    // The base's refresh, then the culling; the scan's interface gate is
    // one of the settings it follows.
    void refreshDisplaySettings() override;

protected:
    // The shown frames of the scan line of the master's first point.
    void fillFrameSelection(FrameSelection &selection) override;
    void fillReaderRequestB(GridSettings &request) override;
    // The frames gathered, coloured by the per-pixel table.
    void renderPass1(RenderState *state) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    // The frames shown anew, the view type's layout, then the tables.
    void resizeContentHook() override;
    void updateView() override;

    // Under the parameter lock: the base's subscription, the scan's
    // interface gate, then what the view type adds.
    virtual void subscribeCursorLineParameters();
    // What the view type lays out after the mapping was set up or the view
    // resized, before the tables are built.
    virtual void layoutAcross() {}
    // The per-pixel table of the picture, a column (row) a frame, after the
    // render scales; under the view lock.
    void rebuildTables();
    // The scales of the render-settings record: one line a frame, the
    // frame's values along the sample direction.
    virtual void updateRenderScales();

    // The master's points; the caller holds the parameter lock.
    QList<CursorMeasurements *> masterPoints() const;
    // One hit record a cursor kind, with the file key and the master's name.
    QList<DataDimension> dimensionsOf(std::initializer_list<int> kinds) const;
    // The request of the role for the frames last drawn.
    ViewDataExport exportRequest(ViewDataExport::Role role);
    // Copies the interface culling of the view that the master lies on,
    // when it differs and the leaf is free; a failure is logged.
    void copySourceCulling();
    // Has the display-settings flag watch that view's culling as well; a
    // master on no view is logged. The caller holds the parameter lock.
    void watchSourceCulling();
    // The view structure of the view that the master lies on; throws when
    // the master or its view is missing. The caller holds the parameter
    // lock.
    hmi::param::Param *sourceView() const;
    QString describeFailure(const char *what, const std::exception &error) const;

private:
    const FrameValues m_values;
};
