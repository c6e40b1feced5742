#pragma once

#include <QRgb>

class DrawingCanvas;
class QPainter;
struct GridOptions;
struct ViewGeometry;

// The colour of the grid lines and crosses, a 0xRRGGBB word drawn opaque.
QRgb gridColor();

// Draws the grid that the options ask for at the geometry's grid positions
// (pixels of the unmirrored picture, mirrored here by the canvas' flags), all
// lines in one call: through the painter when one is given (its pen is left
// set to the grid pen), else onto the canvas image under the canvas lock,
// which the calling thread must not hold. With nothing to draw it touches
// neither the canvas nor its lock.
void drawViewGrid(const GridOptions *options, DrawingCanvas *canvas, const ViewGeometry *geometry, QPainter *painter);
