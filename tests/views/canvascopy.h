// A copy of what a view's canvas holds, taken under the view's and the
// canvas's locks as the render thread draws under them.
#pragma once

#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"

#include <QImage>

#include <mutex>

inline QImage canvasCopy(HView &view)
{
    HViewLock lock(&view);
    DrawingCanvas *canvas = view.geometry().canvas;
    std::lock_guard<DrawingCanvas> canvasLock(*canvas);
    return canvas->image()->copy();
}
