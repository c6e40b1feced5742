#pragma once

#include "param/core/typepath.h"        // the type name and type path
#include "param/enums/enumvaluecount.h" // the number of values of E
#include "param/values/enumtypedleaf.h" // base class

#include <type_traits>

template <typename Key, typename T>
class QHash;

namespace hmi {
namespace param {

// Non-template parts of EnumLeaf.
namespace enumleaf {

// (label i, value i as a variant of the type) for i = 0 .. count-1.
NamedValueList allowedValues(int typeId, int count);
// label i -> i over the first count labels; a repeated label keeps the later i.
QHash<QString, qint32> nameTable(int typeId, int count);
// The texts values 0 .. count-1 are stored under: the label, or the number
// where another value has the same label (the label would read back as that).
QStringList storedTexts(int typeId, int count);
// The value a decimal number text names: digits only, below count.
bool indexFromNumberText(const QString &text, int count, qint32 &index);
// The index a variant carries: any value of the type itself, or an unsigned
// int of 0 .. count-1. False for every other variant.
bool indexFromVariant(const QVariant &variant, int typeId, int count, qint32 &index);
void logUnknownName(const Param &leaf, const QString &name);

} // namespace enumleaf

// The leaf whose value is one of the N values of the enumeration E, named by
// E's registered labels: it holds the current and the committed value, sets
// them from a value, a value name or a variant inside the transaction of the
// parameter lock, and keeps or restores them when the transaction ends. Its
// value class TypedLeaf<E> gives the rest. The writers store any number; a
// value that the class does not accept is left to the validation at the end
// of the transaction, which then rejects the whole transaction.
//
// The members are defined in enumleafmembers.h; every enumeration with a leaf
// is a row of an instance table, which instantiates its family.
template <typename E>
class EnumLeaf : public TypedLeaf<E>
{
    static_assert(std::is_enum<E>::value && sizeof(E) == sizeof(qint32),
                  "the leaf keeps the value as its qint32 index");
    HMI_PARAM_TYPE(EnumLeaf, Leaf)

public:
    static constexpr int valueCount = EnumValueCount<E>::value;

    // No stamp, no mark: the initial value is what the leaf starts with.
    EnumLeaf(Param *parent, const QString &name, E initial = E(0))
        : TypedLeaf<E>(parent, name)
        , m_storedValue(initial)
        , m_committedValue(initial)
    {
    }

    // True when the value was stored and queued in the current transaction,
    // whether or not that transaction commits; false when it equals the
    // current value or another transaction holds the leaf.
    virtual bool setValue(const E &value);
    // Exact, case-sensitive match of a label; an unknown one is logged with
    // the leaf's path and changes nothing.
    virtual bool setFromName(const QString &name);
    // Accepts a variant of E or an unsigned int below N; refuses anything
    // else without a word.
    bool setVariant(const QVariant &variant) override;
    bool setValueFromVariant(const QVariant &variant) override;
    // The XML reader sets leaves from their stored text: a label, or the
    // number of a value whose label is shared. Labels are looked up first.
    bool setValueText(const QString &text) override;

    void commit() override;
    // Restores the committed value silently; only a real restore takes a stamp.
    void reject() override;

    bool operator==(const E &other) const { return this->value() == other; }

    // The fields as they stand; the caller holds the lock.
    E storedValue() const { return m_storedValue; }
    E committedValue() const { return m_committedValue; }

    // Every value in value order, each with its label; built once per type.
    static const NamedValueList &allowedValues();
    using TypedLeaf<E>::allowedValues;

private:
    static const QHash<QString, qint32> &nameTable();

    E m_storedValue;
    E m_committedValue;
};

} // namespace param
} // namespace hmi

// Instantiates the enumerated leaf family of one enumeration of an instance
// table, X(enumeration, number of values), checking the row's count against
// the enumeration's own; at global scope, in the table's source, after
// param/enums/enumleafmembers.h.
#define HMI_PARAM_ENUM_LEAF_FAMILY(Name, count)                                                                        \
    static_assert(hmi::param::EnumValueCount<Name>::value == count, #Name " has another count");                       \
    template class hmi::param::TypedLeaf<Name>;                                                                        \
    template class hmi::param::EnumLeaf<Name>;

// In a table's header: every other user takes the family from the table's source.
#define HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY(Name, count)                                                                 \
    extern template class hmi::param::TypedLeaf<Name>;                                                                 \
    extern template class hmi::param::EnumLeaf<Name>;
