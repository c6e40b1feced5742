/*
 * Sets pen and font once, then draws the entries in list order, so later texts cover earlier ones.
 */
#include "views/framework/canvaslabel.h"

#include "views/framework/drawingcanvas.h"

void CanvasLabel::draw(DrawingCanvas *canvas) const
{
    if (!canvas)
        return;
    canvas->setPen(color, 1, false);
    canvas->setFont(font);
    for (const Entry &entry : entries)
        canvas->drawTextAscii(entry.position.x(), entry.position.y(), entry.text.constData());
}
