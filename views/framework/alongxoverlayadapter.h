#pragma once

#include "views/framework/overlayadapter.h"

// The adapter of an image whose data indexes sit at x coordinates: a band
// spans the width, a line across the image spans the height, and the half
// switch picks the upper half of the height.
class AlongXOverlayAdapter : public OverlayAdapter
{
public:
    using OverlayAdapter::OverlayAdapter;

    void segment(QVector<QLine> *lines, int i, int j, int v) const override;
    QPolygon band(int a, int b) const override;
    int halfStart() const override;
    int halfEnd() const override;
    void drawLine(DrawingCanvas *canvas, int a) const override;
    int extent() const override;

private:
    QPoint placed(int at, int v) const override;
};
