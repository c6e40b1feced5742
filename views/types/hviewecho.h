#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/extractioncursorfollower.h" // embedded
#include "views/types/hviewcursorline.h"          // base class

#include "param/enums/viewtype.h" // the type id

// The C-scan (view-type id 6): the frames of the scan line of the master's
// first point along the scan axis against the part's x across it, each
// frame one line of the beams side by side over the x span of the beam
// fan, each beam's value what the master gate finds on it (its peak, or
// with depthAmplitude the depth from the reference gate's detection). The
// view follows its master and reference cursors through its follower, and
// keeps its interface culling on. GUI thread only.
class HViewEcho : public HViewCursorLine
{
    Q_OBJECT

public:
    static constexpr int typeId = CScanViewType;

    HViewEcho(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewEcho() override;

    static const StageList &stages();

    ExtractionCursorFollower &follower() { return m_follower; }

    // The angular box (7), with the file key and the master's name.
    QList<DataDimension> dataDimensions() const override;
    // A layer point at its scan position along the scan axis and at its x
    // over the beam fan across, mirrored as the view is in every layout
    // mode; the special layouts only mirror what they are given.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // The x span of the scan's beam fan.
    void acrossRange(float &start, float &end) override;
    // Switches the culling on, unless another transaction holds it.
    void refreshCulling() override;
    // With the mapping flag set, the export goes through the C-scan
    // exporter, which is told whether the view has a reference cursor;
    // otherwise as the cursor-line views.
    ViewDataExport::Role csvExportRole() const override
    {
        return scanFlag() ? ViewDataExport::CScan : ViewDataExport::ImageData;
    }

protected:
    // As the cursor-line views, and a data file of encoded axes follows the
    // position of the master's first point.
    void fillFrameSelection(FrameSelection &selection) override;
    // The scan's layout with the gate chains of both cursors, the line
    // count taken anew (and the tables, when it changed), and whether the
    // picture shows depth.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The base's, then the follower's references.
    void subscribeCursorLineParameters() override;
    // One line per beam.
    void layoutAcross() override;
    // The base's scales; the record's frame total is then the count of the
    // scan-axis steps (of the index axis when both axes are encoded and the
    // mapping's axis flag is clear), not the frames shown.
    void updateRenderScales() override;

private:
    ExtractionCursorFollower m_follower{this};
};
