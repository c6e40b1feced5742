#pragma once

#include "param/enums/layerkind.h"     // the kinds
#include "views/cursors/hviewcursor.h" // base class

#include <array>
#include <memory>

class CursorPositionLabel;

// The cursor of kind 2, which only a saved layout or session brings back: a
// segment between pixel points 1 and 2, the pixels of the layer's first and
// last point, with a reference line through its first point across the
// view, horizontal in the horizontal layouts (modes 0 and 1) and vertical in
// the others, and a target square on it. With its variant (single-line)
// flag set it draws only the dashed segment and the square. Its square
// moves the point with the mouse. While it is selected, and the appearance
// settings show positions, its labels show the point's values along the
// two axes and the layer's name.
class SegmentCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int segmentKind = SegmentLayerKind;
    enum HitPriority : int {
        targetPriority = CursorHitArea::onePoint
    };
    // The error line that answers a removal of a selected point: the
    // segment has no points to choose one by one.
    static const char *const noSelectedPointText;

    SegmentCursor(int layerId, HView *view, const AxisPair &axes);
    ~SegmentCursor() override;

    // Installs the creator of kind 2 in the cursor managers' table.
    static void registerKind();

    // The base's steps, then the labels.
    void attach(HViewCursorManager &manager) override;
    // The labels of point 0: its value along the first axis by the bottom
    // edge, along the second by the left edge, and the layer's name beside
    // it; none, with an error line, for a layer without a point.
    void createValueLabels();

    // The segment, the reference line and the square, the pen doubled while
    // selected.
    void draw(QPainter *painter) override;
    void deselect() override;
    // For a placed cursor, under the parameter lock and the cursor's mutex:
    // the pixels of the first point (points 0 and 1) and of the last point
    // (point 2), and the target square as the one hit area. An unplaced
    // cursor keeps no hit areas. The view repaints when they changed.
    void prepare() override;
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;
    void setCursorsAxes(const AxisPair &axes) override;
    void wheelStep(bool forward, int delta, int orientation) override;
    // Writes noSelectedPointText to the error log with the thread's name;
    // nothing else.
    void removeSelectedPoint() override;

public slots:
    void onAxesChanged() override;
    // An unplaced segment goes to the middle of both of the view's sides.
    void onDisplayChanged() override;

private:
    void placeAtDefault();

    std::array<std::unique_ptr<CursorPositionLabel>, 3> m_labels;
};
