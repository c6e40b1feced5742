#pragma once

#include "views/cursors/kinds/boxcursor.h" // base class

class CursorMeasurements;
class LayerAxis;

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
    static constexpr int kind = 6;

    // An annotation lives in the file's annotation list, in an annotation
    // structure.
    RectangleBoxCursor(int layerId, HView *view, const AxisPair &axes, bool isAnnotation);

    // Ties the corners along both axes, and their amplitude unless an axis
    // is the amplitude axis. A locked layer is unlocked for the ties and
    // locked again. A failing tie is logged as a warning; the ties made so
    // far stay, and the layer then stays unlocked.
    void attach(HViewCursorManager &manager) override;
    // Stores the axes and ties the corners afresh along them.
    void setCursorsAxes(const AxisPair &axes) override;
    // Fits an extraction box to the beams of its scan: along an x or a z
    // axis from the lowest to the highest x, respectively z, of the first
    // and the last beam; along any other axis nothing changes. The pixel is
    // not used. An annotation is not fitted to the beams.
    void placeAt(int x, int y) override;
    // A box does not move by the wheel: only logs.
    void wheelStep(bool forward, int delta, int orientation) override;

public slots:
    // An extraction box without a position yet is fitted to the beams.
    void onDisplayChanged() override;

private:
    // Ties the follower's coordinate along the axis to the leader's; a
    // missing axis is logged as critical and ties nothing.
    void tieAlong(const LayerAxis *axis, CursorMeasurements &leader, CursorMeasurements &follower);
};
