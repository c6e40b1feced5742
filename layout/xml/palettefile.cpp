/*
 * Converts between a palette record and its XML element. Writing maps each point's position from
 * 0..1 to -1..1 and emits the named colours in a fixed order; reading reverses this and checks
 * each value before storing it. The reader fills the caller's record directly, so it resets the
 * record first, and a refusal midway empties the name and points again before it throws. The
 * default named colours set by that reset also decide which keys a file may use.
 */
#include "layout/xml/palettefile.h"

#include "layout/xml/normalizeenumname.h"

#include "support/hexception.h"
#include "views/framework/paletterecord.h"

#include <QColor>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QLocale>

namespace {

const char *const kPaletteContext = "PaletteFile";

const QString kName = QStringLiteral("name");
const QString kPaletteVersion = QStringLiteral("version");
const QString kPaletteVersionValue = QStringLiteral("1");
const QString kPoint = QStringLiteral("point");
const QString kPosition = QStringLiteral("position");
const QString kColor = QStringLiteral("color");
const QString kNamedColor = QStringLiteral("namedColor");
const QString kKey = QStringLiteral("key");

[[noreturn]] void refuse(const char *text)
{
    throw HException(QCoreApplication::translate(kPaletteContext, text), HException::FileFormat);
}

// For refusals once the name is set: without the clearing, the caller would be left with a named
// palette holding only part of its points. The text is translated when thrown, so callers pass the
// untranslated literal.
[[noreturn]] void refuseClearing(PaletteRecord &record, const char *text)
{
    record.name.clear();
    record.colorPoints.clear();
    refuse(text);
}

// The RGB colour of the text, as the writer writes it back: the forms with
// more digits per channel or with an alpha give their 8-bit opaque colour.
QColor colorOf(const QString &text)
{
    // Normalizing turns "Light Blue" into the colour name "lightblue" and leaves hex digits
    // usable: "#80FF0000" has the alpha 80 and comes out as opaque red.
    const QColor color(normalizeEnumName(text));
    // An invalid colour is returned unchanged, because rebuilding it from its channels would give
    // a valid black and the callers' isValid checks would pass.
    return color.isValid() ? QColor(color.red(), color.green(), color.blue()) : color;
}

// The C locale takes a point as the separator and no group separators; the
// whole text must be the number.
bool readPosition(const QString &text, double &value)
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    value = locale.toDouble(text, &ok);
    return ok;
}

void resetNamedColors(PaletteRecord &record)
{
    // Indexed by the SpecialColor value, so the entries must stay in the order of that
    // enumeration.
    const QColor defaults[PaletteRecord::SpecialColorCount] = {Qt::red, Qt::yellow, Qt::black, Qt::black};
    // Clearing first drops keys left by an earlier read into the same record; afterwards exactly
    // the special names are present.
    record.namedColors.clear();
    for (int color = PaletteRecord::NoDataColor; color < PaletteRecord::SpecialColorCount; ++color)
        record.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::SpecialColor(color)), defaults[color]);
}

} // namespace

QString PaletteFile::elementName()
{
    return QStringLiteral("palette");
}

QString PaletteFile::filePattern()
{
    return QLatin1Char('*') + fileSuffix();
}

QString PaletteFile::fileSuffix()
{
    return QStringLiteral(".xml");
}

QDomElement writePaletteElement(QDomDocument &document, const PaletteRecord &record)
{
    QDomElement palette = document.createElement(PaletteFile::elementName());
    palette.setAttribute(kName, record.name);
    palette.setAttribute(kPaletteVersion, kPaletteVersionValue);
    for (const PalettePoint &point : record.colorPoints) {
        QDomElement element = document.createElement(kPoint);
        // Position 0 becomes -1, 0.25 becomes -0.5 and 1 becomes 1. With six digits, 1/3 is stored
        // as -0.333333 and read back as 0.3333335.
        const double v = point.first * PaletteFile::kPositionScale - PaletteFile::kPositionMaximum;
        element.setAttribute(kPosition, QString::number(v, 'g', 6));
        element.setAttribute(kColor, point.second.name());
        palette.appendChild(element);
    }
    // In the fixed order of the four names, so that a palette is always
    // written the same way (a hash has no order of its own).
    for (int color = PaletteRecord::NoDataColor; color < PaletteRecord::SpecialColorCount; ++color) {
        const QString key = PaletteRecord::specialColorName(PaletteRecord::SpecialColor(color));
        // A colour the record lacks is left out of the file; reading that file gives it the
        // default from resetNamedColors.
        if (!record.namedColors.contains(key))
            continue;
        QDomElement element = document.createElement(kNamedColor);
        element.setAttribute(kKey, key);
        element.setAttribute(kColor, record.namedColors.value(key).name());
        palette.appendChild(element);
    }
    return palette;
}

void readPaletteElement(const QDomElement &element, PaletteRecord &record)
{
    record.name.clear();
    record.colorPoints.clear();
    // Must come before the named colours are read: it supplies the defaults for those the file
    // omits and the keys that the check below accepts.
    resetNamedColors(record);
    // The name and points are still empty here, so refuse is enough until the name is set.
    if (element.tagName().toLower() != PaletteFile::elementName().toLower())
        refuse(QT_TRANSLATE_NOOP("PaletteFile", "The file holds no palette: its root element is not \"palette\"."));
    if (!element.hasAttribute(kName))
        refuse(QT_TRANSLATE_NOOP("PaletteFile", "The palette has no name."));
    record.name = element.attribute(kName);
    for (QDomElement point = element.firstChildElement(kPoint); !point.isNull();
         point = point.nextSiblingElement(kPoint)) {
        if (!point.hasAttribute(kPosition) || !point.hasAttribute(kColor))
            refuseClearing(record,
                           QT_TRANSLATE_NOOP("PaletteFile", "A colour point lacks its position or its colour."));
        double v = 0.0;
        if (!readPosition(point.attribute(kPosition), v))
            refuseClearing(record, QT_TRANSLATE_NOOP("PaletteFile", "A colour point's position is not a number."));
        // Written so that NaN fails too.
        if (!(PaletteFile::kPositionMinimum <= v && v <= PaletteFile::kPositionMaximum))
            refuseClearing(record, QT_TRANSLATE_NOOP("PaletteFile", "A colour point's position lies outside -1 to 1."));
        const QColor color = colorOf(point.attribute(kColor));
        if (!color.isValid())
            refuseClearing(record, QT_TRANSLATE_NOOP("PaletteFile", "A colour point's colour is not a colour."));
        // Undoes the writer's mapping: -0.5 gives (-0.5 + 1) / 2 = 0.25. Points keep the order of
        // the file and are not sorted by position.
        record.colorPoints.append({(v + PaletteFile::kPositionMaximum) / PaletteFile::kPositionScale, color});
    }
    for (QDomElement named = element.firstChildElement(kNamedColor); !named.isNull();
         named = named.nextSiblingElement(kNamedColor)) {
        if (!named.hasAttribute(kKey) || !named.hasAttribute(kColor))
            refuseClearing(record, QT_TRANSLATE_NOOP("PaletteFile", "A named colour lacks its key or its colour."));
        const QColor color = colorOf(named.attribute(kColor));
        if (!color.isValid())
            refuseClearing(record, QT_TRANSLATE_NOOP("PaletteFile", "A named colour is not a colour."));
        const QString key = named.attribute(kKey);
        // The key must match a special name exactly, letter case included, unlike the colour text,
        // which is normalized.
        if (!record.namedColors.contains(key))
            refuseClearing(record,
                           QT_TRANSLATE_NOOP("PaletteFile",
                                             "A named colour's key is not noData, uncovered, noDetection or "
                                             "spare."));
        // Replaces the default, or the colour of an earlier element with the same key, so the last
        // one in the file wins.
        record.namedColors.insert(key, color);
    }
}
