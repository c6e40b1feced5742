#pragma once

// The members of the enumerated leaf family, EnumLeaf<E> and its value class
// TypedLeaf<E>. Only the instance tables include this: each instantiates the
// family of its enumerations once (HMI_PARAM_ENUM_LEAF_FAMILY), and every
// other user sees the declarations alone.

#include "param/core/paramlocker.h" // reads and writes hold the lock
#include "param/core/paramsys.h"    // writes take stamps
#include "param/enums/enumleaf.h"
#include "param/units/namedvaluelist.h" // the allowed values
#include "param/values/prevalidation.h"

#include "support/unitname.h"

#include <QHash>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

namespace hmi {
namespace param {

template <typename E>
const QString &TypedLeaf<E, EnumLeaf<E>>::typeName()
{
    return EnumLeaf<E>::typeName();
}

template <typename E>
const QString &TypedLeaf<E, EnumLeaf<E>>::typePath()
{
    return EnumLeaf<E>::typePath();
}

template <typename E>
int TypedLeaf<E, EnumLeaf<E>>::metaTypeId() const
{
    return qMetaTypeId<E>();
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::value() const
{
    ParamLocker locker;
    return leaf().storedValue();
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::defaultValue() const
{
    return E(0);
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::minimum() const
{
    return E(0);
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::maximum() const
{
    return E(EnumLeaf<E>::valueCount - 1);
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::editMinimum() const
{
    return minimum();
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::editMaximum() const
{
    return maximum();
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::singleStep() const
{
    return E(1);
}

template <typename E>
bool TypedLeaf<E, EnumLeaf<E>>::accept(const E &value) const
{
    return qint32(minimum()) <= qint32(value) && qint32(value) <= qint32(maximum());
}

template <typename E>
E TypedLeaf<E, EnumLeaf<E>>::roundedValue(const E &value) const
{
    return value;
}

template <typename E>
bool TypedLeaf<E, EnumLeaf<E>>::isSameValue(const E &a, const E &b) const
{
    return roundedValue(a) == roundedValue(b);
}

template <typename E>
bool TypedLeaf<E, EnumLeaf<E>>::equalsVariant(const QVariant &variant) const
{
    return qint32(value()) == enumtypedleaf::indexOf(variant, qMetaTypeId<E>());
}

template <typename E>
QString TypedLeaf<E, EnumLeaf<E>>::savedValueText() const
{
    ParamLocker locker;
    return enumtypedleaf::valueName(qMetaTypeId<E>(), EnumLeaf<E>::valueCount, leaf().committedValue());
}

template <typename E>
QString TypedLeaf<E, EnumLeaf<E>>::typeSignature() const
{
    return enumtypedleaf::typeSignature(this->typeCategory(), staticTypeName<E>());
}

template <typename E>
QVariant TypedLeaf<E, EnumLeaf<E>>::variantValue() const
{
    return QVariant::fromValue(value());
}

template <typename E>
int TypedLeaf<E, EnumLeaf<E>>::integerValue() const
{
    return value();
}

template <typename E>
QString TypedLeaf<E, EnumLeaf<E>>::valueText() const
{
    return enumtypedleaf::valueName(qMetaTypeId<E>(), EnumLeaf<E>::valueCount, roundedValue(value()));
}

template <typename E>
QString TypedLeaf<E, EnumLeaf<E>>::plainValueText() const
{
    static const QStringList texts = enumleaf::storedTexts(qMetaTypeId<E>(), EnumLeaf<E>::valueCount);
    const qint32 index = value();
    return index >= 0 && index < texts.size() ? texts.at(index) : QString::number(index);
}

template <typename E>
int TypedLeaf<E, EnumLeaf<E>>::decimals() const
{
    return 0;
}

template <typename E>
int TypedLeaf<E, EnumLeaf<E>>::unitCode() const
{
    return Unit::None;
}

template <typename E>
bool TypedLeaf<E, EnumLeaf<E>>::isEnumerated() const
{
    return true;
}

template <typename E>
QVariant TypedLeaf<E, EnumLeaf<E>>::traits(bool editLimits) const
{
    const int places = decimals();
    const E step = singleStep();
    const E initial = defaultValue();
    const E upper = editLimits ? editMaximum() : maximum();
    const E lower = editLimits ? editMinimum() : minimum();
    return enumtypedleaf::traits(qMetaTypeId<E>(), lower, upper, initial, step, places);
}

template <typename E>
NamedValueList TypedLeaf<E, EnumLeaf<E>>::allowedValues(bool filter) const
{
    const NamedValueList &all = EnumLeaf<E>::allowedValues();
    if (!filter)
        return all;
    ParamLocker locker;
    NamedValueList kept = NamedValueList::deepCopy(all);
    for (auto it = kept.begin(); it != kept.end();) {
        if (accept(E(enumtypedleaf::indexOf(it->second, qMetaTypeId<E>()))))
            ++it;
        else
            it = kept.erase(it);
    }
    return kept;
}

template <typename E>
int TypedLeaf<E, EnumLeaf<E>>::preValidate(QString *message)
{
    const E current = value();
    if (accept(current))
        return PreValidation::Valid;
    if (!message || message->isNull())
        return PreValidation::Invalid;
    // The upper bound is asked only for a value not below the lower one.
    const E lower = minimum();
    const bool withinBounds = qint32(current) >= qint32(lower) && qint32(current) <= qint32(maximum());
    return enumtypedleaf::refuse(*this, withinBounds, qMetaTypeId<E>(), EnumLeaf<E>::valueCount, lower, maximum(),
                                 message);
}

template <typename E>
bool EnumLeaf<E>::setValue(const E &value)
{
    ParamLocker locker;
    if (this->isLockedByOtherTransaction() || value == m_storedValue)
        return false;
    m_storedValue = value;
    this->setStamp(ParamSys::nextStamp());
    this->markChanged(false);
    return true;
}

template <typename E>
bool EnumLeaf<E>::setFromName(const QString &name)
{
    const QHash<QString, qint32> &names = nameTable();
    const auto found = names.constFind(name);
    if (found == names.cend()) {
        enumleaf::logUnknownName(*this, name);
        return false;
    }
    return setValue(static_cast<E>(found.value()));
}

template <typename E>
bool EnumLeaf<E>::setVariant(const QVariant &variant)
{
    qint32 index = 0;
    return enumleaf::indexFromVariant(variant, qMetaTypeId<E>(), valueCount, index) && setValue(static_cast<E>(index));
}

template <typename E>
bool EnumLeaf<E>::setValueFromVariant(const QVariant &variant)
{
    return setVariant(variant);
}

template <typename E>
bool EnumLeaf<E>::setValueText(const QString &text)
{
    qint32 index = 0;
    if (!nameTable().contains(text) && enumleaf::indexFromNumberText(text, valueCount, index))
        return setValue(static_cast<E>(index));
    return setFromName(text);
}

template <typename E>
void EnumLeaf<E>::commit()
{
    m_committedValue = this->value();
    this->deliverChangeSignals();
}

template <typename E>
void EnumLeaf<E>::reject()
{
    if (this->isChanged() && m_committedValue != m_storedValue) {
        m_storedValue = m_committedValue;
        this->setStamp(ParamSys::nextStamp());
    }
    this->clearChanged();
}

template <typename E>
const NamedValueList &EnumLeaf<E>::allowedValues()
{
    static const NamedValueList values = enumleaf::allowedValues(qMetaTypeId<E>(), valueCount);
    return values;
}

template <typename E>
const QHash<QString, qint32> &EnumLeaf<E>::nameTable()
{
    static const QHash<QString, qint32> names = enumleaf::nameTable(qMetaTypeId<E>(), valueCount);
    return names;
}

} // namespace param
} // namespace hmi
