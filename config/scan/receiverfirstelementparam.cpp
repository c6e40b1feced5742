#include "config/scan/receiverfirstelementparam.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

ReceiverFirstElementParam::ReceiverFirstElementParam(hmi::param::Param *parent, const QString &name,
                                                     hmi::param::ValueLeaf<hmi::param::IntKindA> *transmitterFirst,
                                                     hmi::param::BoolValueLeaf *separateRxProbe)
    : ValueLeaf(parent, name)
    , m_transmitterFirst(transmitterFirst)
    , m_separateRxProbe(separateRxProbe)
{
    hmi::param::ParamLocker locker;
    watch(transmitterFirst);
    watch(separateRxProbe);
}

ReceiverFirstElementParam::~ReceiverFirstElementParam() = default;

void ReceiverFirstElementParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Only these two are followed: the side's last element watches this
    // member too, and its changes are not passed back to it.
    if (source != m_transmitterFirst && source != m_separateRxProbe)
        return;
    // A store tells the observers itself.
    if (!m_separateRxProbe->value() && setValue(m_transmitterFirst->value()))
        return;
    notifyChanged();
}
