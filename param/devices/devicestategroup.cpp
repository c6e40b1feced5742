#include "param/devices/devicestategroup.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/intvalueleaf.h"

using namespace hmi::param;

DeviceStateGroup::DeviceStateGroup(Param *parent, const QString &name)
    : Param(parent, name)
    , m_ptrAttached(new BoolValueLeaf(this, QStringLiteral("isAttached")))
    , m_ptrStateVersion(new IntValueLeaf(this, QStringLiteral("stateVersion")))
{
    // Through the setters, so that the values count as changes of the
    // transaction that builds the record.
    ParamLocker locker;
    m_ptrAttached->setValue(true);
    m_ptrStateVersion->setValue(2);
    m_ptrAttached->setEditState(LockedEdit);
    m_ptrStateVersion->setEditState(LockedEdit);
}
