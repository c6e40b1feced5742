/*
 * Builds palette files in memory and writes them to a folder as seed inputs. Generated palettes
 * start as a record with evenly spaced colours, are turned into XML by the program's own writer,
 * and in some cases have their bytes altered before they are saved; built-in palettes are copied
 * byte for byte. The first file that cannot be read or written ends the process with status 1,
 * leaving the seeds already written in place.
 */
#include "paletteseeds.h"

#include "layout/xml/palettefile.h"
#include "views/framework/paletterecord.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void writeSeedFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    // A short write counts as a failure too, so a truncated seed does not pass unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write the seed %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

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
        // Spreads the points from 0 to 1 inclusive: three points get 0, 0.5 and 1. A single point
        // is placed at 0.5, since the division would be 0 / 0.
        const double position = points == 1 ? 0.5 : double(index) / (points - 1);
        record.colorPoints.append({position, QColor::fromHsv((index * 7) % 360, 255, 255)});
    }
    if (!namedColors)
        record.namedColors.clear();
    return record;
}

// The palette's colours inside a deep or a wide run of ignored elements.
QByteArray withShape(const QByteArray &palette, bool deep)
{
    const int count = deep ? 100000 : 200000;
    QByteArray inner;
    inner.reserve(count * 12);
    for (int index = 0; index < count; ++index)
        inner += deep ? "<x>" : "<x/>";
    if (deep) {
        for (int index = 0; index < count; ++index)
            inner += "</x>";
    }
    // The last closing tag is that of the root element, so the run becomes the root's last
    // children and the text stays well formed.
    const int close = palette.lastIndexOf("</");
    return palette.left(close) + inner + palette.mid(close);
}

} // namespace

void writePaletteFileSeeds(const QString &folder)
{
    writeSeedFile(folder, QStringLiteral("points_0.xml"), paletteBytes(rampOf(0, true)));
    writeSeedFile(folder, QStringLiteral("points_1_no_named_colours.xml"), paletteBytes(rampOf(1, false)));
    const QByteArray wide = paletteBytes(rampOf(256, true));
    writeSeedFile(folder, QStringLiteral("points_256.xml"), wide);
    PaletteRecord spelled = rampOf(3, true);
    spelled.colorPoints[1].second = QColor(QStringLiteral("darkred"));
    QByteArray capitals = paletteBytes(spelled).toUpper();
    // The element and attribute names stay as the format has them.
    // Longest first, so that no name is taken for a part of another.
    for (const char *name : {"noDetection", "namedColor", "uncovered", "position", "version", "palette", "noData",
                             "point", "color", "spare", "name", "key"})
        capitals.replace(QByteArray(name).toUpper(), QByteArray(name));
    // Must follow toUpper(), as the search is case-sensitive and "darkred" is #8b0000 in
    // lower-case digits.
    capitals.replace("#8B0000", "Dark Red");
    writeSeedFile(folder, QStringLiteral("capital_digits_and_colour_names.xml"), capitals);
    for (const QString &name : QDir(QStringLiteral(":/palettes")).entryList(QDir::Files)) {
        QFile file(QStringLiteral(":/palettes/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read the built-in palette %s\n", qPrintable(name));
            std::exit(1);
        }
        // The prefix keeps a built-in palette's name apart from those of the generated seeds.
        writeSeedFile(folder, QStringLiteral("built_in_") + name, file.readAll());
    }
    writeSeedFile(folder, QStringLiteral("nested_100000_levels.xml"), withShape(paletteBytes(rampOf(2, true)), true));
    writeSeedFile(folder, QStringLiteral("wide_200000_elements.xml"), withShape(paletteBytes(rampOf(2, true)), false));
}
