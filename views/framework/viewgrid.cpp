/*
 * Turns a view's grid positions into line segments and draws them in one batch. The positions are
 * first brought into the mirrored picture, then expanded into full lines, crosses or both, as the
 * options ask. The result goes to the caller's painter, or to the canvas image while the canvas is
 * locked.
 */
#include "views/framework/viewgrid.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/gridoptions.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewgeometry.h"

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QVector>

#include <mutex>

namespace {

QList<int> mirroredPositions(const QList<int> &positions, bool mirror, int extent)
{
    if (!mirror)
        return positions;
    QList<int> mirrored;
    mirrored.reserve(positions.size());
    for (const int p : positions)
        mirrored << extent - p - 1;
    return mirrored;
}

QVector<QLine> gridSegments(const GridOptions &options, const ViewGeometry &geometry, const DrawingCanvas &canvas)
{
    const QList<int> xs = mirroredPositions(geometry.gridXPositions, canvas.horizontalMirror(), geometry.width);
    const QList<int> ys = mirroredPositions(geometry.gridYPositions, canvas.verticalMirror(), geometry.height);
    QVector<QLine> segments;
    if (options.verticalLines) {
        for (const int x : xs)
            segments << QLine(x, 0, x, geometry.height);
    }
    if (options.horizontalLines) {
        for (const int y : ys)
            segments << QLine(0, y, geometry.width, y);
    }
    // Each crossing gets two strokes that reach one pixel to either side of it, so 3 x and 2 y
    // positions give 6 crosses from 12 segments.
    if (options.crosses) {
        for (const int y : ys) {
            for (const int x : xs)
                segments << QLine(x, y - 1, x, y + 1) << QLine(x - 1, y, x + 1, y);
        }
    }
    return segments;
}

} // namespace

QRgb gridColor()
{
    return viewAppearance().gridColor;
}

void drawViewGrid(const GridOptions *options, DrawingCanvas *canvas, const ViewGeometry *geometry, QPainter *painter)
{
    if (!options || !canvas || !geometry || !options->any())
        return;
    const QVector<QLine> segments = gridSegments(*options, *geometry, *canvas);
    if (segments.isEmpty())
        return;
    QPen pen;
    // Width 0 is Qt's cosmetic pen: one pixel wide whatever transform the painter carries.
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    pen.setColor(QColor::fromRgb(gridColor()));
    if (painter) {
        painter->setPen(pen);
        painter->drawLines(segments);
        return;
    }
    // Declared before the painter, so that it is destroyed after it: painting on the image has
    // ended by the time the lock is released.
    std::lock_guard<DrawingCanvas> locked(*canvas);
    QPainter canvasPainter(canvas->image());
    canvasPainter.setPen(pen);
    canvasPainter.drawLines(segments);
}
