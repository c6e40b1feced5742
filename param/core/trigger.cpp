#include "param/core/trigger.h"

#include "param/core/param_p.h"
#include "param/core/paramsys.h"

#include <QVariant>

namespace hmi {
namespace param {

Trigger::Trigger(Param *parent, const QString &name)
    : Param(parent, name)
{
}

bool Trigger::isValid(QString *)
{
    return modificationStamp() != InvalidStamp;
}

bool Trigger::isEditable() const
{
    // Edit locks of other transactions do not hold back a trigger.
    return !m_fired && isEnabled(nullptr);
}

bool Trigger::stampFilter() const
{
    return false;
}

QVariant Trigger::variantValue() const
{
    const quint64 stamp = modificationStamp();
    if (m_fired)
        return QStringLiteral("Stamp %1 fired").arg(stamp);
    if (stamp == InvalidStamp)
        return QStringLiteral("Invalid");
    return QStringLiteral("Stamp %1 is clean").arg(stamp);
}

void Trigger::watchedParamChanged(Param *source)
{
    // No stamp exceeds InvalidStamp, so an invalidated trigger stays quiet.
    // The stamps are read from the records: a point's move tells thousands
    // of triggers in a rendering.
    if (source->privateData()->stamp <= privateData()->stamp)
        return;
    m_fired = true;
    privateData()->stamp = ParamSys::nextStamp();
    notifyChanged();
}

void Trigger::commit()
{
    // A firing that was acknowledged within the transaction is consumed:
    // no signal goes out for it.
    if (m_fired)
        deliverChangeSignals();
    else
        clearChanged();
}

void Trigger::acknowledge(quint64 stamp)
{
    setStamp(stamp);
    m_fired = false;
}

void Trigger::invalidate()
{
    setStamp(InvalidStamp);
    m_fired = false;
}

void Trigger::fire()
{
    setStamp(0);
    m_fired = true;
    markChanged(false);
}

} // namespace param
} // namespace hmi
