/*
 * Paints the test item's picture as a checkerboard computed from coordinates alone, so a test can
 * work out the expected colour anywhere.
 */
#include "testlayoutitems.h"

#include <QImage>

QColor PatternItem::patternColor(int x, int y)
{
    return (x / 4 + y / 4) % 2 ? QColor(250, 10, 10) : QColor(10, 10, 250);
}

QPixmap PatternItem::renderToPixmap()
{
    QImage picture(size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, patternColor(x, y));
    return QPixmap::fromImage(picture);
}
