#pragma once

#include <QColor>
#include <QPair>
#include <QRgb>
#include <QString>
#include <QVector>

// A view's palette as its picture uses it: the palette's name, the gradient
// built from it, the colour table of the levels and the line buffer of the
// scrolling displays.
struct ViewPaletteState
{
    QString paletteName;
    QVector<QPair<double, QColor>> gradientStops;
    // One colour per level step once built.
    QVector<QRgb> colorTable;
    qint32 fillValue = 0;
    qint32 bufferCount = 0;
    // The line buffer of the scrolling displays.
    QVector<QRgb> buffer;
};
