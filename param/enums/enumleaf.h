#pragma once

#include "param/core/leaf.h"           // base class
#include "param/core/paramlocker.h"    // setValue holds the lock
#include "param/core/paramsys.h"       // setValue and reject take stamps
#include "param/enums/enumtypes.h"      // the value counts of the core's enumeration types
#include "param/units/namedvaluelist.h" // allowedValues hands out a static list

#include <QHash>
#include <QMetaType>
#include <QStringList>

#include <type_traits>

namespace hmi {
namespace param {

// The number N of values of an enumeration type that has a leaf: its values
// are 0 to N-1. A type may have more labels than values; the extra labels
// name no value of the leaf. Declared with the type (see below).
template <typename E>
struct EnumValueCount;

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

// A leaf whose value is one of the N values of the enumeration E, named by
// E's registered labels. A base class: the classes built on it supply the
// value read and the range check of the transaction's validation. The writers
// store any number; a value outside 0..N-1 is left to that check, which then
// rejects the whole transaction.
template <typename E>
class EnumLeaf : public Leaf
{
    static_assert(std::is_enum<E>::value && sizeof(E) == sizeof(qint32),
                  "the leaf keeps the value as its qint32 index");
    HMI_PARAM_TYPE(EnumLeaf, Leaf)

public:
    static constexpr int valueCount = EnumValueCount<E>::value;

    // No stamp, no mark: the initial value is what the leaf starts with.
    EnumLeaf(Param *parent, const QString &name, E initial = E(0))
        : Leaf(parent, name)
        , m_storedValue(initial)
        , m_committedValue(initial)
    {
    }

    // The current value, read under the lock; commit keeps what it answers.
    virtual E value() const = 0;

    // True when the value was stored and queued in the current transaction,
    // whether or not that transaction commits; false when it equals the
    // current value or another transaction holds the leaf.
    virtual bool setValue(const E &value)
    {
        ParamLocker locker;
        if (isLockedByOtherTransaction() || value == m_storedValue)
            return false;
        m_storedValue = value;
        setStamp(ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    // Exact, case-sensitive match of a label; an unknown one is logged and
    // changes nothing.
    virtual bool setFromName(const QString &name)
    {
        const QHash<QString, qint32> &names = nameTable();
        const auto found = names.constFind(name);
        if (found == names.cend()) {
            enumleaf::logUnknownName(*this, name);
            return false;
        }
        return setValue(static_cast<E>(found.value()));
    }

    // Accepts a variant of E or an unsigned int below N; refuses anything
    // else without a word.
    bool setVariant(const QVariant &variant) override
    {
        qint32 index = 0;
        return enumleaf::indexFromVariant(variant, qMetaTypeId<E>(), valueCount, index)
            && setValue(static_cast<E>(index));
    }

    void commit() override
    {
        m_committedValue = value();
        deliverChangeSignals();
    }

    // Restores the committed value silently; only a real restore takes a stamp.
    void reject() override
    {
        if (isChanged() && m_committedValue != m_storedValue) {
            m_storedValue = m_committedValue;
            setStamp(ParamSys::nextStamp());
        }
        clearChanged();
    }

    // The XML reader sets leaves from their stored text: a label, or the
    // number of a value whose label is shared. Labels are looked up first.
    bool setValueText(const QString &text) override
    {
        qint32 index = 0;
        if (!nameTable().contains(text) && enumleaf::indexFromNumberText(text, valueCount, index))
            return setValue(static_cast<E>(index));
        return setFromName(text);
    }

    // The text the value is stored under in XML; see setValueText.
    QString plainValueText() const override
    {
        static const QStringList texts = enumleaf::storedTexts(qMetaTypeId<E>(), valueCount);
        const qint32 index = value();
        return index >= 0 && index < texts.size() ? texts.at(index) : QString::number(index);
    }

    bool setValueFromVariant(const QVariant &variant) override { return setVariant(variant); }
    int integerValue() const override { return value(); }

    bool operator==(const E &other) const { return value() == other; }

    // The fields as they stand; the caller holds the lock.
    E storedValue() const { return m_storedValue; }
    E committedValue() const { return m_committedValue; }

    // Every value in value order, each with its label; built once per type.
    static const NamedValueList &allowedValues()
    {
        static const NamedValueList values = enumleaf::allowedValues(qMetaTypeId<E>(), valueCount);
        return values;
    }
    using Leaf::allowedValues;

private:
    static const QHash<QString, qint32> &nameTable()
    {
        static const QHash<QString, qint32> names = enumleaf::nameTable(qMetaTypeId<E>(), valueCount);
        return names;
    }

    E m_storedValue;
    E m_committedValue;
};

} // namespace param
} // namespace hmi

// Declares the value count of an enumeration type; at global scope, next to
// the type's declaration.
#define HMI_PARAM_ENUM_VALUE_COUNT(Name, count)                                                    \
    template <>                                                                                    \
    struct hmi::param::EnumValueCount<Name> : std::integral_constant<int, count>                   \
    {                                                                                              \
    };

QUILLON_PARAM_ENUM_CATALOGUE(HMI_PARAM_ENUM_VALUE_COUNT)
QUILLON_PARAM_FURTHER_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
