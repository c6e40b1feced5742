/*
 * Places data indexes on y and levels on x, so segments run vertically, while bands and halves
 * divide the width.
 */
#include "views/framework/alongyoverlayadapter.h"

#include "views/framework/drawingcanvas.h"

QPoint AlongYOverlayAdapter::placed(int at, int v) const
{
    return QPoint(v, at);
}

void AlongYOverlayAdapter::segment(QVector<QLine> *lines, int i, int j, int v) const
{
    // The line starts at j and ends at i, and is dropped if either index is missing.
    if (hasIndex(i) && hasIndex(j))
        lines->append(QLine(v, position(j), v, position(i)));
}

QPolygon AlongYOverlayAdapter::band(int a, int b) const
{
    return QPolygon({QPoint(a, 0), QPoint(b, 0), QPoint(b, height()), QPoint(a, height())});
}

int AlongYOverlayAdapter::halfStart() const
{
    // The upper half lies at the larger x: a width of 600 gives 300 to 600.
    return upperHalf() ? width() / 2 : 0;
}

int AlongYOverlayAdapter::halfEnd() const
{
    return upperHalf() ? width() : width() / 2;
}

void AlongYOverlayAdapter::drawLine(DrawingCanvas *canvas, int a) const
{
    canvas->drawLine(0, a, width(), a);
}

int AlongYOverlayAdapter::extent() const
{
    return height();
}
