#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygon>
#include <QVector>

struct ViewGeometry;

// The guide curve drawn over a view from the scan's computed geometry: its
// data points in the pixels of the view, kept as the geometry's one overlay
// polyline with its colour.
class OverlayCurve
{
public:
    struct SideRange
    {
        float start = 0.0f;
        float end = 0.0f;
    };

    // Translucent green.
    static const QColor &color();
    // Each point's first coordinate across side 1 of the width, its second
    // down side 2 of the height, in order. Throws std::invalid_argument for
    // a side whose start is its end.
    static QPolygon pixels(const QVector<QPointF> &points, const SideRange &side1, const SideRange &side2, int width,
                           int height);
    // The curve becomes the geometry's only overlay polyline.
    static void store(ViewGeometry &geometry, const QPolygon &polyline, const QColor &color);
};
