#pragma once

#include "param/enums/valuekind.h"     // the kinds the thin classes report
#include "support/demangledtypename.h" // the templates below need it

#include <QString>

#include <typeinfo>

namespace hmi {
namespace param {

// The type name of a parameter class: its demangled name without the
// program's namespace prefix, built once on first use. Creatable classes
// register their creators under it.
template <typename T>
const QString &staticTypeName()
{
    static const QString name = demangledTypeName(typeid(T).name());
    return name;
}

// The type path of a parameter class: its base class's path followed by
// "[" + its type name + "]", built once on first use.
template <typename T, typename Base>
const QString &typePath()
{
    static const QString path = Base::typePath() + QLatin1Char('[') + staticTypeName<T>() + QLatin1Char(']');
    return path;
}

} // namespace param
} // namespace hmi

// Declares the static type name and type path of a parameter class.
#define HMI_PARAM_TYPE(Class, BaseClass)                                                                               \
public:                                                                                                                \
    static const QString &typeName()                                                                                   \
    {                                                                                                                  \
        return ::hmi::param::staticTypeName<Class>();                                                                  \
    }                                                                                                                  \
    static const QString &typePath()                                                                                   \
    {                                                                                                                  \
        return ::hmi::param::typePath<Class, BaseClass>();                                                             \
    }                                                                                                                  \
                                                                                                                       \
private:

// Declares the static type name and type path of a thin leaf class, which
// gives the leaf class it extends an identity of its own, and its value kind.
#define HMI_PARAM_THIN_LEAF_TYPE(Class, BaseClass)                                                                     \
    HMI_PARAM_TYPE(Class, BaseClass)                                                                                   \
                                                                                                                       \
public:                                                                                                                \
    int typeCategory() const override                                                                                  \
    {                                                                                                                  \
        return ThinLeafValueKind;                                                                                      \
    }                                                                                                                  \
                                                                                                                       \
private:
