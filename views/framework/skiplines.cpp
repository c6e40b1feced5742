/*
 * Turns multiples of a step into guide lines across an image and paints them dashed. The layout
 * mode gives the side and direction, the caller supplies that side's range, and the resulting
 * lines go to the painter.
 */
#include "views/framework/skiplines.h"
#include "views/framework/viewlayoutmode.h"

#include <QColor>
#include <QPainter>

#include <cmath>

SkipLines::Side SkipLines::sideOfLayout(int layoutMode, bool &reversed)
{
    reversed = layoutMode == HorizontalMirroredLayout || layoutMode == VerticalMirroredLayout;
    switch (layoutMode) {
    case HorizontalLayout:
    case HorizontalMirroredLayout:
        return side1;
    case VerticalLayout:
    case VerticalMirroredLayout:
        return side2;
    default:
        reversed = false;
        return noSide;
    }
}

QVector<QLine> SkipLines::lines(const Range &range, bool reversed, double step, int count, const QSize &image)
{
    QVector<QLine> result;
    const double scale = range.pixels / std::fabs(range.a - range.b);
    // A zero extent or step would draw one line count times, or divide by 0.
    if (!(step > 0.0) || !std::isfinite(scale))
        return result;
    for (int k = 0; k < count; ++k) {
        // Pixel 0 lies at b. With a = 100, b = 20 and 400 pixels the scale is 5, so a step of 30
        // gives -100 (skipped), 50, 200, 350 and then 500, which ends the loop because p only
        // grows.
        const double p = (k * step - range.b) * scale;
        if (p >= range.pixels)
            break;
        if (p < 0.0)
            continue;
        const int pixel = int(reversed ? range.pixels - p : p);
        if (range.vertical)
            result.append(QLine(pixel, 0, pixel, image.height()));
        else
            result.append(QLine(0, pixel, image.width(), pixel));
    }
    return result;
}

QPen SkipLines::pen()
{
    QPen pen(QColor(0, 128, 255));
    pen.setStyle(Qt::DashLine);
    pen.setWidth(0);
    return pen;
}

// Saving and restoring keeps the caller's pen.
void SkipLines::paint(QPainter &painter, const QVector<QLine> &lines)
{
    painter.save();
    painter.setPen(pen());
    painter.drawLines(lines);
    painter.restore();
}
