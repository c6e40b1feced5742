#pragma once

// Included rather than forward-declared: the template body needs them.
#include "param/enums/enumtyperegistry.h"
#include "support/demangledtypename.h"

#include <QByteArray>
#include <QLatin1String>
#include <QMetaType>
#include <QStringList>

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace hmi {
namespace param {

// The value labels of one enumeration type E (label i names value i), and the
// registration that lets E travel in variants: constructing the object
// registers E with Qt's meta-type system under its declared name and under its
// full demangled name, hooks E's stream operators (one qint32 each way) into
// it and records the labels in EnumTypeRegistry. One file-level static object
// per type, constructed before main.
template <typename E>
class EnumTypeRegistration
{
    static_assert(std::is_enum<E>::value && sizeof(E) == sizeof(qint32),
                  "enumeration values stream and load as one qint32");

public:
    explicit EnumTypeRegistration(const QStringList &labels)
        : m_labels(labels)
    {
        // Registers under the declared name unless something asked for the id before.
        const int typeId = qMetaTypeId<E>();
        // Makes the full name an alias of the id where it differs from the
        // declared one, then attaches the stream operators to that id.
        const QByteArray fullName = demangledTypeName(typeid(E).name(), true).toLatin1();
        qRegisterMetaTypeStreamOperators<E>(fullName.constData());
        EnumTypeRegistry::registerType(typeId, &m_labels);
    }

    EnumTypeRegistration(const EnumTypeRegistration &) = delete;
    EnumTypeRegistration &operator=(const EnumTypeRegistration &) = delete;

private:
    const QStringList m_labels;
};

// The first Count source texts of a table of labels.
template <int Count, std::size_t Size>
QStringList firstLabels(const char *const (&texts)[Size])
{
    static_assert(Count <= int(Size), "add labels to the table");
    QStringList labels;
    for (int i = 0; i < Count; ++i)
        labels.append(QLatin1String(texts[i]));
    return labels;
}

// A table that holds exactly one label per value of the type.
template <int Count, std::size_t Size>
QStringList labelList(const char *const (&texts)[Size])
{
    static_assert(Count == int(Size), "one label per name of the type");
    return firstLabels<Count>(texts);
}

} // namespace param
} // namespace hmi
