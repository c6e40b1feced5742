#pragma once

#include "param/enums/layerkind.h"     // the kinds
#include "views/cursors/hviewcursor.h" // base class

// The hyperbola cursor of the views of time-of-flight diffraction scans: one
// point, the apex of a hyperbola that opens to both sides along the view's
// index direction, drawn in the units of the view's transform of its value
// side (side 2), with a reference line across the view through the point
// and a target square on it. Its layer is a plain layer.
class HyperbolicCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int kind = HyperbolicLayerKind;
    // The curve's samples on each side of the point, one a pixel.
    static constexpr int halfWidth = 60;
    // The band through the point starts this fraction of its width before
    // the point, so that it lies centred on it.
    static constexpr double bandFactor = 0.5;
    enum HitPriority : int {
        targetPriority = 11,
        columnBandPriority = 6,
        rowBandPriority = 5
    };

    HyperbolicCursor(int layerId, HView *view, const AxisPair &axes);

    // Installs the creator of kind 9 in the cursor managers' table.
    static void registerKind();

    // For a placed cursor, under the parameter lock and the cursor's mutex:
    // the point's pixel and the hit areas, the target square, then in
    // layout modes 0 and 1 a column band through the point over the view's
    // height, in modes 2 and 3 a row band over its width. The view repaints
    // when they changed.
    void prepare() override;
    // The reference line through the point across the layout, the target
    // square and, in layout modes 0 to 3, the hyperbola: for each column i
    // pixels from the point, within halfWidth and inside the view, the
    // value sqrt(e^2 + (i t)^2) through the inverse of the side-2 transform,
    // e being the point's value along side 2 and t the span of a pixel
    // along the index direction. Samples that are not finite are left out
    // with their segments, and a view of no size draws no curve. A selected
    // cursor shows its position labels while the appearance says so.
    void draw(QPainter *painter) override;

public slots:
    // The position labels anew; an unplaced cursor is put on the diagonal
    // of the view's two ranges: the n-th hyperbola of its view (from 0) at
    // (n + 1) / (n + 2) of both.
    void onDisplayChanged() override;

private:
    // Appends the curve's segments; nothing when the layout mode has no
    // index direction or the view has no size.
    void appendCurve(const QPoint &point, double apex, QVector<QLine> &segments);
};
