#pragma once

#include "views/framework/overlayadapter.h"

// The adapter of an image whose data indexes sit at y coordinates: a band
// spans the height, a line across the image spans the width, and the half
// switch picks the right half of the width.
class AlongYOverlayAdapter : public OverlayAdapter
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
