#pragma once

#include <QString>

class QDomDocument;
class QDomElement;
struct PaletteRecord;

// The palette file: one palette element (the document type's name too) with
// the palette's name and the format's version, its colour points in order and
// its named colours. A point's position p of the record (0 to 1) is written
// as v = p * kPositionScale - kPositionMaximum, in the shortest form of at
// most 6 significant digits; colours as "#rrggbb".
namespace PaletteFile {

constexpr double kPositionMinimum = -1.0;
constexpr double kPositionMaximum = 1.0;
constexpr double kPositionScale = 2.0;

QString elementName();
// The names of the palette files in a folder.
QString filePattern();
// The suffix of a palette file's name, with its dot.
QString fileSuffix();

} // namespace PaletteFile

// The record's palette element, made in the document and not attached.
QDomElement writePaletteElement(QDomDocument &document, const PaletteRecord &record);

// Fills the record's name, points and named colours from a palette element;
// the built-in flag, the path and the size stay. The root's name is compared
// without regard to case, positions are read in the C locale over the whole
// text, and colours by name after normalizeEnumName. A refusal is HException
// code 4 with a message of its own; the record then has no name and no
// points, and keeps the named colours read so far.
void readPaletteElement(const QDomElement &element, PaletteRecord &record);
