#pragma once

#include "param/enums/layerkind.h"     // the kinds
#include "views/cursors/hviewcursor.h" // base class

// The dashed crosshair that follows the mouse over the free parts of a view
// of recorded data, so that positions read without a placed cursor. The
// manager alone shows, hides and moves it (by the whole-cursor drag); it
// starts hidden, is never selected and has no hit areas. One point, on a
// plain layer.
class HoverCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int kind = HoverLayerKind;
    // Where a new crosshair stands, as a fraction of both of the view's
    // ranges.
    static constexpr double placementFraction = 0.5;

    HoverCursor(HView *view, const AxisPair &axes);

    // Installs the creator of kind 16 in the cursor managers' table.
    static void registerKind();

    // The pixel of the point while the layer is placed; a new pixel asks
    // the view to repaint.
    void prepare() override;
    // Both lines across the whole view, dashed, in the cursor's colour,
    // and the position labels, selected or not and whatever the appearance
    // says; the value label without the layer's name.
    void draw(QPainter *painter) override;

public slots:
    // The position labels anew; an unplaced layer is placed at the
    // fraction of both ranges.
    void onDisplayChanged() override;
};
