/*
 * Places data indexes on x and levels on y, so segments run horizontally, while bands and halves
 * divide the height.
 */
#include "views/framework/alongxoverlayadapter.h"

#include "views/framework/drawingcanvas.h"

QPoint AlongXOverlayAdapter::placed(int at, int v) const
{
    return QPoint(at, v);
}

void AlongXOverlayAdapter::segment(QVector<QLine> *lines, int i, int j, int v) const
{
    // A segment needs both ends: if either index is missing, nothing is appended.
    if (hasIndex(i) && hasIndex(j))
        lines->append(QLine(position(i), v, position(j), v));
}

QPolygon AlongXOverlayAdapter::band(int a, int b) const
{
    return QPolygon({QPoint(0, a), QPoint(width(), a), QPoint(width(), b), QPoint(0, b)});
}

int AlongXOverlayAdapter::halfStart() const
{
    // Integer division gives both halves the same border: a height of 401 splits into 0 to 200 and
    // 200 to 401.
    return upperHalf() ? 0 : height() / 2;
}

int AlongXOverlayAdapter::halfEnd() const
{
    return upperHalf() ? height() / 2 : height();
}

void AlongXOverlayAdapter::drawLine(DrawingCanvas *canvas, int a) const
{
    canvas->drawLine(a, 0, a, height());
}

int AlongXOverlayAdapter::extent() const
{
    return width();
}
