#pragma once

#include <QStringList>

class QString;

namespace hmi {
namespace param {

class NamedValueList;

// The names of the palettes the program knows, which the palette loader of
// the layout framework registers at start-up; kept in name order.
void registerPaletteName(const QString &name);
void unregisterPaletteName(const QString &name);
QStringList registeredPaletteNames();

// One pair per registered palette in name order, the name as label and as
// text value: the values a palette-name preference offers.
NamedValueList defaultChoiceList();

} // namespace param
} // namespace hmi
