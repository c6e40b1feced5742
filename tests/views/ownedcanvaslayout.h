// A view laid out without a widget, as the view tests make them.
#pragma once

#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"

// The view read in its file's mode, constructed to the end, laid out in the
// layout mode, and given a canvas of its own of the size to draw on.
inline void layOutOnOwnCanvas(HView &view, int layoutMode, int width, int height)
{
    view.readFileMode();
    view.postConstruct();
    view.applyLayoutMode(quint32(layoutMode), true);
    view.geometry().canvas = new DrawingCanvas(&view, width, height);
    view.resize(width, height, nullptr);
}
