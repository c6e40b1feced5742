// The guides drawn over a view's picture: the overlay curve and the skip
// lines.
#include "views/framework/hview.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/overlaycurve.h"
#include "views/framework/skiplines.h"

#include <QImage>
#include <QPainter>

#include <mutex>

namespace {

// The view types whose picture shows the part wall.
bool showsSkipLines(int viewTypeId)
{
    switch (viewTypeId) {
    case 1:
    case 7:
    case 10:
    case 11:
    case 13:
    case 15:
    case 19:
    case 22:
        return true;
    default:
        return false;
    }
}

// The size of the canvas's image, under its lock.
QSize imageSize(DrawingCanvas &canvas)
{
    // The lock is held just for reading the size, so two calls in a row may see different sizes if
    // the image changes between them.
    const std::lock_guard<DrawingCanvas> hold(canvas);
    return canvas.image()->size();
}

} // namespace

// Turns the points into pixels with the side ranges and picture size of this moment and stores the
// result, so the stored curve does not follow a later change of either by itself.
void HView::setOverlayPoints(const QVector<QPointF> &points, const QColor &color)
{
    OverlayCurve::SideRange side1;
    OverlayCurve::SideRange side2;
    rangeOfSide1(side1.start, side1.end);
    rangeOfSide2(side2.start, side2.end);
    OverlayCurve::store(m_geometry, OverlayCurve::pixels(points, side1, side2, m_geometry.width, m_geometry.height),
                        color);
}

// Hands out the range with its ends swapped: a side running from 0 to 50 gives a = 50 and b = 0.
// The canvas must not be null; paintSkipLines checks that first.
void HView::lineRangeOfSide1(double &a, double &b, int &pixels, bool &vertical, DrawingCanvas *canvas)
{
    float first = 0.0f;
    float second = 0.0f;
    rangeOfSide1(first, second);
    a = second;
    b = first;
    pixels = imageSize(*canvas).width();
    vertical = true;
}

// Swaps the ends as lineRangeOfSide1 does, but measures along the image height and asks for
// horizontal lines.
void HView::lineRangeOfSide2(double &a, double &b, int &pixels, bool &vertical, DrawingCanvas *canvas)
{
    float first = 0.0f;
    float second = 0.0f;
    rangeOfSide2(first, second);
    a = second;
    b = first;
    pixels = imageSize(*canvas).height();
    vertical = false;
}

void HView::paintSkipLines(QPainter *painter)
{
    DrawingCanvas *canvas = m_geometry.canvas;
    if (!showsSkipLines(m_viewTypeId) || !canvas)
        return;
    double step = 0.0;
    int count = 0;
    // Fills both the length of one step and the number of steps.
    wallPathLength(step, count);
    bool reversed = false;
    SkipLines::Range range;
    // The layout mode decides which side carries the lines and also sets reversed, which is passed
    // on below; a layout without such a side draws nothing.
    switch (SkipLines::sideOfLayout(m_geometry.layoutMode, reversed)) {
    case SkipLines::side1:
        lineRangeOfSide1(range.a, range.b, range.pixels, range.vertical, canvas);
        break;
    case SkipLines::side2:
        lineRangeOfSide2(range.a, range.b, range.pixels, range.vertical, canvas);
        break;
    case SkipLines::noSide:
        return;
    }
    SkipLines::paint(*painter, SkipLines::lines(range, reversed, step, count, imageSize(*canvas)));
}
