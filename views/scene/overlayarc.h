#pragma once

#include <QRectF>

// An arc of an overlay as QPainter::drawArc takes it: the circle's box and
// the start angle and span in sixteenths of a degree, counter-clockwise.
struct OverlayArc
{
    QRectF rect;
    int startAngle = 0;
    int spanAngle = 0;
};
