#pragma once

#include <QColor>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

// A colour point of a palette: a position on the palette's normalised scale
// (0 to 1) and its colour. It has the form of a gradient stop, so that a
// palette's points go to mapPaletteToWindow as they are.
using PalettePoint = QPair<double, QColor>;

// One palette of the palette table: its name (its key in the table), its
// colour points, where it came from and its named special colours. A plain
// value, copied whole into and out of the table. Palette files carry the
// name, the points and the named colours; whoever loads, imports or saves a
// palette sets builtIn and filePath.
struct PaletteRecord
{
    // The special colours of a palette in their fixed order. A view colours
    // the reserved sample codes 0x7ff1, 0x7ff2 and 0x7ff3 with the first
    // three: no data, a position left uncovered, no detection (also below
    // the amplitude threshold). The fourth is kept for the palettes editor.
    enum SpecialColor {
        NoDataColor,
        UncoveredColor,
        NoDetectionColor,
        SpareColor,
        SpecialColorCount
    };

    // Carried by every copy of a record; palette files neither store nor
    // restore it.
    static constexpr qint32 defaultAuxValue = 128;

    // An empty palette whose four special colours are opaque black.
    PaletteRecord();

    // The key of a special colour in namedColors and in palette files.
    static QString specialColorName(SpecialColor color);

    QString name;
    QVector<PalettePoint> colorPoints;
    // Read from the application's own palette folder; the palettes editor
    // keeps such a palette from being changed in place.
    bool builtIn = false;
    QString filePath;
    QHash<QString, QColor> namedColors;
    qint32 auxValue = defaultAuxValue;
};
