#pragma once

#include <QPolygon>

// One hit area of a cursor's last geometry update, in view pixels. The
// priority is also the handle code a drag receives: 1 only selects the
// cursor, above 1 a left-button press drags it; the part is the index of
// the point the drag acts on.
struct CursorHitArea
{
    int priority = 0;
    QPolygon polygon;
    int part = 0;
};
