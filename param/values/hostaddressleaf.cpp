/*
 * Text and variant input both funnel into setValue(), which compares, stores, stamps and marks
 * under the lock. Validity is judged separately by preValidate(), so a null address can be stored
 * and is reported only there. commit() and reject() move the value to and from its saved copy
 * through the leafcommit helpers.
 */
#include "param/values/hostaddressleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/leafcommit.h"
#include "param/values/prevalidation.h"
#include "param/values/typedleaf.h"

#include <QVariant>

using hmi::param::ParamLocker;

// Both copies start equal, so a reject before any commit returns to the initial address.
HostAddressLeaf::HostAddressLeaf(hmi::param::Param *parent, const QString &name, const QHostAddress &initial)
    : Leaf(parent, name)
    , m_value(initial)
    , m_savedValue(initial)
{
}

QHostAddress HostAddressLeaf::value() const
{
    ParamLocker locker;
    return m_value;
}

bool HostAddressLeaf::setValue(const QHostAddress &address)
{
    ParamLocker locker;
    if (isLockedByOtherTransaction() || address == m_value)
        return false;
    m_value = address;
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(false);
    return true;
}

bool HostAddressLeaf::isValidAddress() const
{
    return !value().isNull();
}

bool HostAddressLeaf::setValueText(const QString &text)
{
    // Starts null, so the empty text skips parsing and passes the null address on.
    QHostAddress address;
    if (!text.isEmpty() && !address.setAddress(text)) {
        hmi::param::typedleaf::logUnreadableText(*this, text);
        return false;
    }
    return setValue(address);
}

QString HostAddressLeaf::valueText() const
{
    return value().toString();
}

QVariant HostAddressLeaf::variantValue() const
{
    return QVariant(valueText());
}

bool HostAddressLeaf::setValueFromVariant(const QVariant &value)
{
    if (!value.canConvert<QString>())
        return false;
    return setValueText(value.toString());
}

int HostAddressLeaf::preValidate(QString *message)
{
    if (isValidAddress())
        return hmi::param::PreValidation::Valid;
    // A caller that wants the message must pass a non-null string: a default-constructed QString
    // stays untouched, an empty but non-null one is filled.
    if (message && !message->isNull())
        *message = hmi::param::typedleaf::refusedMessage(labelText(), displayText());
    return hmi::param::PreValidation::Invalid;
}

void HostAddressLeaf::commit()
{
    hmi::param::leafcommit::commit(*this, value(), m_savedValue);
}

void HostAddressLeaf::reject()
{
    // The live value goes in by reference, because the helper overwrites it.
    hmi::param::leafcommit::reject(*this, m_value, m_savedValue);
}
