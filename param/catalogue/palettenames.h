#pragma once

#include <QStringList>

class QString;

namespace hmi {
namespace param {

class NamedValueList;

// The names of the palettes the program knows, kept in name order; the
// palette table of the view framework registers every palette it holds.
void registerPaletteName(const QString &name);
void unregisterPaletteName(const QString &name);
QStringList registeredPaletteNames();

// One pair per registered palette in name order, the name as label and as
// text value: the values a palette-name preference offers.
NamedValueList defaultChoiceList();

} // namespace param
} // namespace hmi
