#pragma once

#include <QtGlobal>

class QImage;
class QPainter;

// The four marker images drawn at the edges of a view, each pointing inward.
enum class OverlayMarker {
    Top,
    Bottom,
    Left,
    Right
};

// Gap of the top and left markers to their edge, in pixels.
constexpr qreal overlayMarkerMargin = 5.0;
// Gap of the bottom and right markers to their edge, in pixels.
constexpr int overlayMarkerEdgeGap = 5;

// A marker's image, loaded from the resources at its first use.
const QImage &overlayMarkerImage(OverlayMarker marker);

// Draw the top and bottom markers centred across the painter's device, and
// the left and right markers centred along it. A marker larger than the
// device is cut at its edges. Nothing without a painter on a device.
void drawOverlayIcons(QPainter *painter);
void drawSideOverlayIcons(QPainter *painter);
