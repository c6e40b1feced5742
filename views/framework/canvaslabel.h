#pragma once

#include <QByteArray>
#include <QFont>
#include <QPoint>
#include <QRgb>
#include <QVector>

class DrawingCanvas;

// Texts drawn onto a view's canvas in one colour and font, each at its own
// baseline position. The step that colours labels sets the colour just
// before it draws them.
struct CanvasLabel
{
    struct Entry
    {
        QPoint position;
        // UTF-8, as the canvas' 8-bit text drawing takes it.
        QByteArray text;
    };

    QRgb color = 0;
    QFont font;
    QVector<Entry> entries;

    // With a pen of the colour (width 1, solid) and the font; nothing
    // without a canvas.
    void draw(DrawingCanvas *canvas) const;
};
