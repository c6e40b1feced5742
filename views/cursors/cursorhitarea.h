#pragma once

#include <QPolygon>

// One hit area of a cursor's last geometry update, in view pixels. The
// priority is also the handle code a drag receives: 1 only selects the
// cursor, above 1 a left-button press drags it; the part is the index of
// the point the drag acts on.
struct CursorHitArea
{
    // The handle codes, by what a drag of the area moves: the whole cursor,
    // one point along one axis (the edges of a shape), one coordinate of
    // each point or both of one (its corners), or the point of the part.
    enum Handle : int {
        noHandle = 0,
        selectOnly = 1,
        wholeCursor = 2,
        lastAlongSecond = 3,
        firstAlongFirst = 4,
        firstAlongSecond = 5,
        lastAlongFirst = 6,
        firstXLastY = 7,
        firstCorner = 8,
        lastXFirstY = 9,
        lastCorner = 10,
        onePoint = 11
    };

    int priority = 0;
    QPolygon polygon;
    int part = 0;
};
