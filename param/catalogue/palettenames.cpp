#include "param/catalogue/palettenames.h"

#include "param/units/namedvaluelist.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace hmi {
namespace param {

namespace {

// Read and written in the graphical user interface thread only, like the
// palettes themselves.
QMap<QString, bool> &paletteNameMap()
{
    static QMap<QString, bool> names;
    return names;
}

} // namespace

void registerPaletteName(const QString &name)
{
    paletteNameMap().insert(name, true);
}

void unregisterPaletteName(const QString &name)
{
    paletteNameMap().remove(name);
}

QStringList registeredPaletteNames()
{
    return paletteNameMap().keys();
}

NamedValueList defaultChoiceList()
{
    NamedValueList choices;
    for (const QString &name : registeredPaletteNames())
        choices.append(NamedValueList::Pair(name, QVariant(name)));
    return choices;
}

} // namespace param
} // namespace hmi
