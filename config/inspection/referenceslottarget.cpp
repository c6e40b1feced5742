#include "config/inspection/referenceslottarget.h"

#include "param/core/paramlocker.h"

ReferenceSlotTarget::ReferenceSlotTarget(hmi::param::Param *parent, const QString &name, hmi::param::Param *container)
    : ParamRef(parent, name, container, true, true)
{
}

ReferenceSlotTarget::~ReferenceSlotTarget() = default;

bool ReferenceSlotTarget::setValue(const QString &value)
{
    hmi::param::ParamLocker locker;
    return container() && ParamRef::setValue(value);
}
