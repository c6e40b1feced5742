/*
 * Loads the edge markers on demand and paints them in pairs, top with bottom and left with right.
 * Both drawing functions take their positions from the size of the painter's device and the size
 * of each image, so an image of another size needs no change here.
 */
#include "views/framework/overlayicons.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QString>

const QImage &overlayMarkerImage(OverlayMarker marker)
{
    // One static per image: each loads at its own first use, safely when two
    // threads arrive together.
    switch (marker) {
    case OverlayMarker::Top: {
        static const QImage image(QStringLiteral(":/markers/top.png"));
        return image;
    }
    case OverlayMarker::Bottom: {
        static const QImage image(QStringLiteral(":/markers/bottom.png"));
        return image;
    }
    case OverlayMarker::Left: {
        static const QImage image(QStringLiteral(":/markers/left.png"));
        return image;
    }
    case OverlayMarker::Right:
        break;
    }
    // The right marker, also for a value outside the enumeration.
    static const QImage image(QStringLiteral(":/markers/right.png"));
    return image;
}

void drawOverlayIcons(QPainter *painter)
{
    // An inactive painter has no device, so this also covers a painter whose painting has not
    // begun.
    if (!painter || !painter->device())
        return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    const QImage &top = overlayMarkerImage(OverlayMarker::Top);
    const QImage &bottom = overlayMarkerImage(OverlayMarker::Bottom);
    // The division is in whole numbers: a 20 pixel marker on a 101 pixel device starts at 40. A
    // marker wider than the device gets a negative start and overhangs both sides.
    painter->drawImage(QPointF((w - top.width()) / 2, overlayMarkerMargin), top);
    painter->drawImage(QPointF((w - bottom.width()) / 2, h - bottom.height() - overlayMarkerEdgeGap), bottom);
}

void drawSideOverlayIcons(QPainter *painter)
{
    if (!painter || !painter->device())
        return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    const QImage &left = overlayMarkerImage(OverlayMarker::Left);
    const QImage &right = overlayMarkerImage(OverlayMarker::Right);
    painter->drawImage(QPointF(overlayMarkerMargin, (h - left.height()) / 2), left);
    // The image's own width is subtracted too, because drawImage places the top left corner.
    painter->drawImage(QPointF(w - right.width() - overlayMarkerEdgeGap, (h - right.height()) / 2), right);
}
