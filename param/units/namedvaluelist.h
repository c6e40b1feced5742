#pragma once

#include <QList>     // base class
#include <QMetaType> // the list travels in variants
#include <QPair>     // element type
#include <QString>   // element type
#include <QVariant>  // element type

namespace hmi {
namespace param {

// The choices a leaf offers: ordered (name, value) pairs, implicitly shared.
// Names and values may repeat; every lookup takes the first match. Names are
// kept untranslated and translated on display.
class NamedValueList : public QList<QPair<QString, QVariant>>
{
public:
    using Pair = QPair<QString, QVariant>;
    using QList<Pair>::QList;

    // The value of the first pair named exactly name, else defaultValue. The
    // pointer stays valid while the list is alive and unchanged.
    const QVariant *valueOf(const QString &name, const QVariant *defaultValue) const;

    static NamedValueList fromPair(const Pair &pair);
    // A list of its own, sharing nothing with the given one.
    static NamedValueList deepCopy(const NamedValueList &list);
};

NamedValueList makeNamedValueList(const QString &name, const QVariant &value);

// The answer of leaves that offer no choices; built once.
const NamedValueList &emptyNamedValueList();

// The index of the first pair whose value matches, -1 when none does. Values
// of user types match when they serialise to the same bytes; the others
// compare as variants, converting between compatible types.
int indexOfValueIn(const NamedValueList &list, const QVariant &value);

} // namespace param
} // namespace hmi

Q_DECLARE_METATYPE(hmi::param::NamedValueList)
