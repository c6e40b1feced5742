// Palette files: the bytes go through the parse of a palette file load and
// the palette reader. Refusals are the document's and the reader's own (code
// 4). An accepted palette has finite positions within the format's range and
// valid colours, and written back and read again it gives the same name, the
// same colours and the same positions to 6 significant digits in file units.
#include "fuzzenvironment.h"

#include "layout/xml/hxmldoc.h"
#include "layout/xml/palettefile.h"
#include "support/hexception.h"
#include "views/framework/paletterecord.h"

#include <QDomDocument>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void finding(const QString &what)
{
    std::fprintf(stderr, "palette_file: %s\n", qPrintable(what));
    std::abort();
}

double fileUnits(double position)
{
    return position * PaletteFile::kPositionScale - PaletteFile::kPositionMaximum;
}

// Equal to 6 significant digits, as the writer writes them.
bool sameInFileUnits(double a, double b)
{
    const double x = fileUnits(a);
    const double y = fileUnits(b);
    return QString::number(x, 'g', 6) == QString::number(y, 'g', 6)
        || std::fabs(x - y) <= 1e-6 * std::max(std::fabs(x), std::fabs(y));
}

void checkAccepted(const PaletteRecord &record)
{
    for (const PalettePoint &point : record.colorPoints) {
        const double v = fileUnits(point.first);
        if (!std::isfinite(point.first) || !(v >= PaletteFile::kPositionMinimum - 1e-12)
            || !(v <= PaletteFile::kPositionMaximum + 1e-12))
            finding(QStringLiteral("an accepted position %1 lies outside the range").arg(point.first));
        if (!point.second.isValid())
            finding(QStringLiteral("an accepted point has no valid colour"));
    }
    for (const QColor &color : record.namedColors) {
        if (!color.isValid())
            finding(QStringLiteral("an accepted named colour is not valid"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    PaletteRecord first;
    try {
        HXmlDoc document;
        document.setContentFromBytes(fuzzBytes(data, size));
        readPaletteElement(document.documentElement(), first);
    } catch (const HException &error) {
        if (error.code() != HException::FileFormat)
            finding(QStringLiteral("a refusal of code %1").arg(error.code()));
        return 0;
    }
    checkAccepted(first);
    QDomDocument written(PaletteFile::elementName());
    written.appendChild(writePaletteElement(written, first));
    PaletteRecord second;
    try {
        HXmlDoc back;
        back.setContentFromBytes(written.toByteArray(HXmlDoc::kFileIndent));
        readPaletteElement(back.documentElement(), second);
    } catch (const HException &error) {
        finding(QStringLiteral("a written palette is not read: ") + error.message());
    }
    if (second.name != first.name)
        finding(QStringLiteral("the name %1 came back as %2").arg(first.name, second.name));
    if (second.namedColors != first.namedColors)
        finding(QStringLiteral("the named colours came back otherwise"));
    if (second.colorPoints.size() != first.colorPoints.size())
        finding(
            QStringLiteral("%1 points came back as %2").arg(first.colorPoints.size()).arg(second.colorPoints.size()));
    for (int index = 0; index < first.colorPoints.size(); ++index) {
        if (second.colorPoints.at(index).second != first.colorPoints.at(index).second)
            finding(QStringLiteral("the colour of point %1 came back otherwise").arg(index));
        if (!sameInFileUnits(first.colorPoints.at(index).first, second.colorPoints.at(index).first))
            finding(QStringLiteral("the position %1 of point %2 came back as %3")
                        .arg(first.colorPoints.at(index).first, 0, 'g', 17)
                        .arg(index)
                        .arg(second.colorPoints.at(index).first, 0, 'g', 17));
    }
    return 0;
}
