#include "corpusseeds.h"

#include "seedwriting.h"

#include "layout/xml/palettefile.h"
#include "views/framework/paletterecord.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace corpuswriter {

namespace {

QByteArray paletteBytes(const PaletteRecord &record)
{
    QDomDocument document(PaletteFile::elementName());
    document.appendChild(writePaletteElement(document, record));
    return document.toByteArray(4);
}

PaletteRecord rampOf(int points, bool namedColors)
{
    PaletteRecord record;
    record.name = QStringLiteral("Ramp of %1").arg(points);
    for (int index = 0; index < points; ++index) {
        const double position = points == 1 ? 0.5 : double(index) / (points - 1);
        record.colorPoints.append({position, QColor::fromHsv((index * 7) % 360, 255, 255)});
    }
    if (!namedColors)
        record.namedColors.clear();
    return record;
}

} // namespace

// The palette files, written by the program's own palette writer: palettes
// of 0, 1, 2 and 256 points, with and without named colours, one whose
// colours are written in capitals and by name, the program's built-in
// palettes, and a deeply nested and a very wide one.
void writePaletteFileSeeds()
{
    const QString target = QStringLiteral("palette_file");
    writeSeed(target, QStringLiteral("points_0.xml"), paletteBytes(rampOf(0, true)));
    writeSeed(target, QStringLiteral("points_1_no_named_colours.xml"), paletteBytes(rampOf(1, false)));
    writeSeed(target, QStringLiteral("points_256.xml"), paletteBytes(rampOf(256, true)));
    PaletteRecord spelled = rampOf(3, true);
    spelled.colorPoints[1].second = QColor(QStringLiteral("darkred"));
    QByteArray capitals = paletteBytes(spelled).toUpper();
    // The element and attribute names stay as the format has them.
    // Longest first, so that no name is taken for a part of another.
    for (const char *name : {"noDetection", "namedColor", "uncovered", "position", "version", "palette", "noData",
                             "point", "color", "spare", "name", "key"})
        capitals.replace(QByteArray(name).toUpper(), QByteArray(name));
    capitals.replace("#8B0000", "Dark Red");
    writeSeed(target, QStringLiteral("capital_digits_and_colour_names.xml"), capitals);
    for (const QString &name : QDir(QStringLiteral(":/palettes")).entryList(QDir::Files)) {
        QFile file(QStringLiteral(":/palettes/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read the built-in palette %s\n", qPrintable(name));
            std::exit(1);
        }
        writeSeed(target, QStringLiteral("built_in_") + name, file.readAll());
    }
    writeSeed(target, QStringLiteral("points_2.xml"), paletteBytes(rampOf(2, true)));
    writeShapeSeeds(target, QStringLiteral("points_2.xml"));
}

} // namespace corpuswriter
