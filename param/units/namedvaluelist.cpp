#include "param/units/namedvaluelist.h"

#include <QByteArray>
#include <QDataStream>

namespace hmi {
namespace param {

namespace {

QByteArray serialised(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

} // namespace

const QVariant *NamedValueList::valueOf(const QString &name, const QVariant *defaultValue) const
{
    for (const Pair &pair : *this) {
        if (pair.first == name)
            return &pair.second;
    }
    return defaultValue;
}

NamedValueList NamedValueList::fromPair(const Pair &pair)
{
    return NamedValueList{pair};
}

NamedValueList NamedValueList::deepCopy(const NamedValueList &list)
{
    NamedValueList copy;
    copy.reserve(list.size());
    for (const Pair &pair : list)
        copy.append(pair);
    return copy;
}

NamedValueList makeNamedValueList(const QString &name, const QVariant &value)
{
    return NamedValueList::fromPair(qMakePair(name, value));
}

const NamedValueList &emptyNamedValueList()
{
    static const NamedValueList list;
    return list;
}

int indexOfValueIn(const NamedValueList &list, const QVariant &value)
{
    // A shared copy, so that a concurrent change of the caller's list does
    // not disturb the walk.
    const NamedValueList pairs = list;
    if (value.userType() < QMetaType::User) {
        for (int i = 0; i < pairs.size(); ++i) {
            if (pairs.at(i).second == value)
                return i;
        }
        return -1;
    }
    // Variants of user types compare by identity unless the type registers a
    // comparator; their stream form compares by content.
    const QByteArray wanted = serialised(value);
    for (int i = 0; i < pairs.size(); ++i) {
        if (serialised(pairs.at(i).second) == wanted)
            return i;
    }
    return -1;
}

} // namespace param
} // namespace hmi
