#include "param/devices/hardwarerange.h"

#include "param/core/paramlocker.h"
#include "param/devices/hardwaredefaults.h"

#include <QDomElement>

namespace hmi {
namespace param {

namespace {

const QString kRangeValueAttribute = QStringLiteral("value");

// The end's value in the element as an integer, the initial value when the
// element has none, 0 when it is no integer.
qint64 endValue(const QDomElement &element, const Leaf &end, double initial)
{
    const QString fallback = QString::number(initial, 'g', 6);
    return element.firstChildElement(end.objectName()).attribute(kRangeValueAttribute, fallback).toInt(nullptr, 10);
}

} // namespace

HardwareRange::HardwareRange(Param *parent, const QString &name)
    : Param(parent, name)
    , m_hasMinimum(this, QStringLiteral("hasMinimum"))
    , m_hasMaximum(this, QStringLiteral("hasMaximum"))
    , m_low(this, QStringLiteral("lowerLimit"), HardwareDefaults::lower, true)
    , m_middle(this, QStringLiteral("midOfRange"), 0.0, true)
    , m_high(this, QStringLiteral("higherLimit"), HardwareDefaults::upper, true)
{
}

HardwareRange::~HardwareRange() = default;

QString HardwareRange::elementTypeName() const
{
    return typeName();
}

void HardwareRange::readXml(const QDomElement &element)
{
    ParamLocker locker;
    QDomElement e = element.cloneNode(true).toElement();
    if (e.firstChildElement(m_middle.objectName()).isNull()) {
        const qint64 low = endValue(e, m_low, HardwareDefaults::lower);
        const qint64 high = endValue(e, m_high, HardwareDefaults::upper);
        // In 64 bits, so that no pair of int ends overflows; the quotient
        // truncates toward zero.
        const qint64 middle = low + (high - low) / 2;
        QDomElement middleElement = e.ownerDocument().createElement(m_middle.objectName());
        middleElement.setAttribute(kRangeValueAttribute, QString::number(middle));
        e.appendChild(middleElement);
    }
    readChildrenXml(e);
}

} // namespace param
} // namespace hmi
