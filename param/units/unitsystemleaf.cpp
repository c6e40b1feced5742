#include "param/units/unitsystemleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QVariant>

namespace hmi {
namespace param {

UnitSystemLeaf::UnitSystemLeaf(Param *parent, const QString &name)
    : Leaf(parent, name)
    , m_value(0)
    , m_committed(0)
{
}

int UnitSystemLeaf::value() const
{
    ParamLocker locker;
    return m_value;
}

bool UnitSystemLeaf::setValue(int value)
{
    ParamLocker locker;
    if (isLockedByOtherTransaction() || value == m_value)
        return false;
    m_value = value;
    setStamp(ParamSys::nextStamp());
    markChanged(false);
    return true;
}

void UnitSystemLeaf::commit()
{
    m_committed = m_value;
    deliverChangeSignals();
}

void UnitSystemLeaf::reject()
{
    if (isChanged() && m_value != m_committed) {
        m_value = m_committed;
        setStamp(ParamSys::nextStamp());
    }
    clearChanged();
}

QVariant UnitSystemLeaf::variantValue() const
{
    return value();
}

bool UnitSystemLeaf::setValueFromVariant(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && setValue(number);
}

} // namespace param
} // namespace hmi
