/*
 * Gives value parameters their default behaviour: the text and integer getters convert
 * variantValue, and the setters by default end in setValueFromVariant. A class that overrides
 * valueText also changes secondText and plainValueText, which call it unless overridden
 * themselves.
 */
#include "param/core/leaf.h"

#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"

#include <QDomElement>
#include <QVariant>

namespace hmi {
namespace param {

Leaf::Traits Leaf::makeTraits(const QVariant &lower, const QVariant &upper, const QVariant &defaultValue,
                              const QVariant &step, const QVariant &decimals)
{
    Traits traits;
    traits.reserve(5);
    traits << lower << upper << defaultValue << step << decimals;
    return traits;
}

int Leaf::traitsMetaTypeId()
{
    static const int id = qRegisterMetaType<Traits>("hmi::param::Leaf::Traits");
    return id;
}

Leaf::Leaf(Param *parent, const QString &name)
    : Param(parent, name)
    , m_traits(this)
{
}

Leaf::~Leaf()
{
    // A pointer to the leaf itself means that no separate object is installed; deleting it here
    // would destroy the leaf twice.
    if (m_traits != this)
        delete m_traits;
}

int Leaf::kind() const
{
    return ValueKind;
}

QDomElement Leaf::writeXml(XmlSnapshot &snapshot)
{
    return writeValueXml(snapshot);
}

void Leaf::readXml(const QDomElement &element)
{
    readValueXml(element);
}

void Leaf::setTraits(Leaf *traits)
{
    // Installing the object already held must not delete it; null goes back to the leaf itself.
    if (m_traits != this && m_traits != traits)
        delete m_traits;
    m_traits = traits ? traits : this;
}

bool Leaf::setValueText(const QString &text)
{
    return setValueFromVariant(QVariant(text));
}

QString Leaf::valueText() const
{
    return variantValue().toString();
}

QString Leaf::secondText() const
{
    return valueText();
}

int Leaf::integerValue() const
{
    return variantValue().toInt();
}

QString Leaf::plainValueText() const
{
    return valueText();
}

int Leaf::decimals() const
{
    return 9999;
}

QString Leaf::labelText() const
{
    return displayName();
}

int Leaf::unitCode() const
{
    return 0;
}

QString Leaf::displayText() const
{
    return valueTextWithUnit(*this);
}

bool Leaf::isEnumerated() const
{
    return false;
}

QVariant Leaf::traits(bool) const
{
    return QVariant();
}

NamedValueList Leaf::allowedValues(bool) const
{
    return emptyNamedValueList();
}

bool Leaf::setVariant(const QVariant &value)
{
    return setValueFromVariant(value);
}

void Leaf::setValueByLabel(const QString &label)
{
    // Held from the lookup to the end of the set, so both happen under one lock.
    ParamLocker locker;
    const NamedValueList values = allowedValues(false);
    // The fallback is passed by pointer and the result dereferenced, so this variant must live
    // until setVariant returns.
    const QVariant labelItself(label);
    setVariant(*values.valueOf(label, &labelItself));
}

} // namespace param
} // namespace hmi
