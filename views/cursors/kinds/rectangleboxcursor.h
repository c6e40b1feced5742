#pragma once

#include "param/enums/layerkind.h"         // the kinds
#include "views/cursors/kinds/boxcursor.h" // base class

#include <memory>

class AnnotationTitleLabel;
class CursorMeasurements;
class LayerAxis;
class LayerProperties;

// The extraction box, or with its annotation flag the annotation rectangle:
// a rectangle between two corners in the coordinates of the cursor's two
// axes. With a the coordinate along the first axis and b
// along the second, its points are 0 (a0, b0), 1 (a0, b1), 2 (a1, b0) and
// 3 (a1, b1); the ties made on registration keep that shape, so that moves
// and placements set points 0 and 3 only.
class RectangleBoxCursor : public BoxCursor
{
    Q_OBJECT

public:
    static constexpr int kind = RectangleBoxLayerKind;
    // A new annotation stands in the middle of both of the view's ranges,
    // half of each range wide.
    static constexpr double centreFraction = 0.5;
    static constexpr double halfSizeFraction = 0.25;
    // The reference cross reaches this far from its pixel each way.
    static constexpr int crossArm = 4;

    // An annotation lives in the file's annotation list, in an annotation
    // structure.
    RectangleBoxCursor(int layerId, HView *view, const AxisPair &axes, bool isAnnotation);
    ~RectangleBoxCursor() override;

    // Installs the creators of kind 6 in the cursor managers' table: the
    // extraction box, and the annotation rectangle as its annotation form.
    static void registerKind();

    // Follows the view's links, then ties the corners along both axes, and
    // their amplitude unless an axis is the amplitude axis. A locked layer
    // is unlocked for the ties and locked again. A failing tie is logged as
    // a warning; the ties made so far stay, and the layer then stays
    // unlocked.
    void attach(HViewCursorManager &manager) override;
    // Stores the axes and ties the corners afresh along them.
    void setCursorsAxes(const AxisPair &axes) override;
    // For a placed box, under the parameter lock and the cursor's mutex:
    // the corners' pixels and the nine hit areas, the inside (2), the four
    // edge bands (5 between points 0 and 2, 3 between 1 and 3, 4 between 0
    // and 1, 6 between 2 and 3) and the four corner squares (10 around
    // point 3, 9 around 2, 7 around 1, 8 around 0). The view repaints when
    // they changed. A point that cannot be read leaves the last geometry.
    void prepare() override;
    // A placed box's outline from point 0's pixel to point 3's, doubled
    // while selected, with the handle on point 3 while the last point is
    // active. An annotation adds its title, the cross on its reference
    // point while that point is placed, and a yellow closed outline through
    // the first points of the cursors it lists when it lists more than one;
    // a listed cursor that cannot be found is logged and ends the outline.
    void draw(QPainter *painter) override;
    // Fits an extraction box to the beams of its scan: along an x or a z
    // axis from the lowest to the highest x, respectively z, of the first
    // and the last beam; along any other axis nothing changes. An
    // annotation instead puts the view's fixed cursor (the first layer of
    // kind 11 that reads the view) on its placed reference point, along
    // both of that cursor's axes. The pixel is not used.
    void placeAt(int x, int y) override;
    // The default place of an annotation: centred on both of the view's
    // ranges, halfSizeFraction of each range on either side of the centre.
    void placeDefault();
    // Whether the pixels of all four corners lie left of the view; false
    // when a corner cannot be read or the view has no picture yet.
    bool isLeftOfView();
    // A box does not move by the wheel: only logs.
    void wheelStep(bool forward, int delta, int orientation) override;

    AnnotationTitleLabel *titleLabel() const { return m_titleLabel.get(); }

public slots:
    // A box without a position yet is placed: an annotation by default, an
    // extraction box onto the beams; a placed box whose corners all lie
    // left of the view is placed again.
    void onDisplayChanged() override;

private:
    // Ties the follower's coordinate along the axis to the leader's; a
    // missing axis is logged as critical and ties nothing.
    void tieAlong(const LayerAxis *axis, CursorMeasurements &leader, CursorMeasurements &follower);
    // The corners' pixels in the order 0, 2, 1, 3; false when the layer has
    // not its four points. The caller holds the parameter lock.
    bool readCornerPixels(LayerProperties &own, std::array<QPoint, cornerCount> &pixels);
    // The annotation's placement of the view's fixed cursor.
    void placeOnReference();
    // The annotation's reference cross and outline; the caller holds the
    // parameter lock and has set the pen's width.
    void drawAnnotationMarks(QPainter *painter, int lineWidth);

    std::unique_ptr<AnnotationTitleLabel> m_titleLabel;
};
