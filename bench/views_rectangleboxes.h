#pragma once

// The rectangle boxes that the cursor benchmarks put on a view.

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/framework/hview.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"

// A box from (a0, b0) to (a1, b1), in the values of the view's two sides.
inline void addRectangleBox(HView &view, double a0, double b0, double a1, double b1)
{
    HViewCursorManager &cursors = view.cursorManager();
    auto *box = new RectangleBoxCursor(-1, &view, cursors.cursorsAxes(), false);
    cursors.registerCursor(box);
    hmi::param::ParamLocker locker;
    LayerProperties *layer = box->layer();
    const struct
    {
        int point;
        double a;
        double b;
    } corners[] = {{0, a0, b0}, {3, a1, b1}};
    for (const auto &corner : corners) {
        CursorMeasurements *point = layer->point(corner.point);
        layer->axes().first()->setValue(*point, corner.a);
        layer->axes().second()->setValue(*point, corner.b);
    }
}
