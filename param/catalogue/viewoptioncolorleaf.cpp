/*
 * Builds the colour choices of a text option from its own "None" and the colour names of Qt.
 */
#include "param/catalogue/viewoptioncolorleaf.h"

#include <QColor>

namespace hmi {
namespace param {

ViewOptionColorLeaf::~ViewOptionColorLeaf() = default;

QString ViewOptionColorLeaf::noColourText()
{
    return QStringLiteral("None");
}

NamedValueList ViewOptionColorLeaf::allowedValues(bool) const
{
    // The filter argument is ignored, so one list serves each call and is shared between
    // instances.
    static const NamedValueList choices = [] {
        NamedValueList list;
        list.append(NamedValueList::Pair(noColourText(), QVariant(noColourText())));
        for (const QString &name : QColor::colorNames())
            list.append(NamedValueList::Pair(name, QVariant(name)));
        return list;
    }();
    return choices;
}

} // namespace param
} // namespace hmi
