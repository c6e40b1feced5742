#pragma once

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

// The value kinds that leaves report (Param::typeCategory), named in the
// six-valued kind enumeration SixWayChoiceD. The rejection of a transaction,
// the tree's choice of editor and the value classes' type texts read them.
enum ValueKindCode {
    LeafValueKind = 0,     // the leaf classes themselves
    ThinLeafValueKind = 1, // the thin classes that give a leaf class its own identity
    // A leaf whose value the tree edits as a measure, as it does the computed
    // leaves and the kinds below.
    MeasureLeafValueKind = 2,
    ComputedLeafValueKind = 3, // computed leaves: a refused transaction restores them last
    // A measure that, like the computed leaves, a new wedge does not reset.
    HeldMeasureValueKind = 5,
    // Beyond the six named kinds; the tree still edits it as a measure.
    ExtraMeasureValueKind = 6,
};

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
        return ::hmi::param::ThinLeafValueKind;                                                                        \
    }                                                                                                                  \
                                                                                                                       \
private:
