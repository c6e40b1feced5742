#pragma once

#include <QColor>
#include <QPointF>

// One marker of a ruler: a bar, a dot or a range over the scale. The points
// are pixels in ruler coordinates (x along the ruler, y the across row just
// inside the tick edge); the fractions are the start and end as shares of
// the ruler length in widget direction.
struct RulerMarker
{
    enum Style {
        Bar = 0,   // a bar at the start
        Dot = 1,   // a dot at the start
        Range = 2, // a range with a bar at each end
    };

    bool shown = false;
    QColor color;
    QPointF startPoint;
    QPointF endPoint;
    double startFraction = 0.0;
    double endFraction = 0.0;
    // Takes part in the hit test.
    bool draggable = false;
    int style = Bar;
};
