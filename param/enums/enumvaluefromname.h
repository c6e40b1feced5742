#pragma once

#include "param/enums/enumleaf.h"       // enumleaf::nameTable
#include "param/enums/enumvaluecount.h" // the number of values of E

#include <QHash>
#include <QMetaType>
#include <QString>

namespace hmi {
namespace param {

// The value of the enumeration E that the name names: true, with the value
// stored in value; false, value left as it was, when no value of E has that
// name. Readers of older files turn stored names into values with it; the
// table of names is built on first use, once per enumeration.
template <typename E>
bool enumValueFromName(const QString &name, int &value)
{
    static const QHash<QString, qint32> names = enumleaf::nameTable(qMetaTypeId<E>(), EnumValueCount<E>::value);
    const auto found = names.constFind(name);
    if (found == names.cend())
        return false;
    value = found.value();
    return true;
}

} // namespace param
} // namespace hmi
