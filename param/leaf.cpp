#include "leaf.h"

#include "namedvaluelist.h"
#include "paramlocker.h"

#include <QVariant>

namespace hmi {
namespace param {

Leaf::Leaf(Param *parent, const QString &name)
    : Param(parent, name)
    , m_traits(this)
{
}

Leaf::~Leaf()
{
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

int Leaf::unitCode() const
{
    return 0;
}

QString Leaf::displayText() const
{
    return valueTextWithUnit(*this);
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
    ParamLocker locker;
    const NamedValueList values = allowedValues(false);
    const QVariant labelItself(label);
    setVariant(*values.valueOf(label, &labelItself));
}

} // namespace param
} // namespace hmi
