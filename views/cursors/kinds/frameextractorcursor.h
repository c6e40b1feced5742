#pragma once

#include "param/enums/layerkind.h"     // the kinds
#include "views/cursors/hviewcursor.h" // base class

#include <memory>

class CursorPositionLabel;

// Marks one acquisition frame on a view whose cursor axes include the scan
// axis (the frame axis): a dashed line across the view at the frame, that
// slides only along that axis. Views extracted from it read its layer; the
// cursor publishes no readings. While it is selected, and the appearance
// settings show positions, a label by the view's edge shows its position
// along the frame axis. On a view without the frame axis it draws nothing,
// has no hit area and ignores keyboard steps.
class FrameExtractorCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int frameExtractorKind = FrameExtractorLayerKind;
    // A new cursor stands at the cartesian cursor's centring fraction of
    // the recorded scan range, and its band lies centred on the line.
    static constexpr double centreFraction = 0.5;
    static constexpr int bandMargin = 2;
    enum HitPriority : int {
        columnBandPriority = CursorHitArea::lastAlongFirst,
        rowBandPriority = CursorHitArea::firstAlongSecond
    };

    // Sets the layer's snap to the data; a layer that cannot be written
    // is reported as a warning and the cursor is made all the same.
    FrameExtractorCursor(int layerId, HView *view, const AxisPair &axes);
    ~FrameExtractorCursor() override;

    // Installs the creator of kind 10 in the cursor managers' table.
    static void registerKind();

    // The base's steps, then the readings of an earlier state removed and
    // the label made.
    void attach(HViewCursorManager &manager) override;
    // The label of point 0's scan position by the edge that the frame axis
    // runs along; none without a frame axis.
    void createValueLabels();
    // The dashed line through the frame, across the frame axis, the pen
    // doubled while selected.
    void draw(QPainter *painter) override;
    void deselect() override;
    // For a placed cursor, under the parameter lock and the cursor's mutex:
    // the point's pixel and one band around the line, a column band when
    // the first axis is the frame axis, a row band when the second is. A
    // point off the data is logged as an error at every rebuild. The view
    // repaints.
    void prepare() override;
    // The frame extractor reads nothing from the data.
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;
    void setCursorsAxes(const AxisPair &axes) override;
    // Keyboard steps move along the frame axis only: one step of the
    // wheel, and steps of the side that shows it; nothing without one.
    void wheelStep(bool forward, int delta, int orientation) override;
    void step(int steps, int side) override;
    // The base's start of a drag under the view lock, which the view's
    // pixel of the point takes before the parameter lock.
    void beginDrag(int x, int y, int part) override;

    // An unplaced cursor goes to the centring fraction of the file's
    // encoder scan axis, from its start to its stop.
    void placeAtDefault();

public slots:
    void onAxesChanged() override;
    void onDisplayChanged() override;

private:
    // The side whose axis is the frame axis, the first first; 0 for none.
    int frameSide() const;

    std::unique_ptr<CursorPositionLabel> m_label;
};
