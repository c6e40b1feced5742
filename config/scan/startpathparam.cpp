/*
 * Writes 0 into the start when the watched interface flag is set, and leaves other changes to the
 * base.
 */
#include "config/scan/startpathparam.h"

#include "param/core/paramlocker.h"

StartPathParam::StartPathParam(hmi::param::Param *parent, const QString &name,
                               hmi::param::BoolValueLeaf *interfaceFollowing)
    : ScanStartValue(parent, name)
    , m_interfaceFollowing(interfaceFollowing)
{
    hmi::param::ParamLocker locker;
    setInitialValue(defaultValue());
    watch(interfaceFollowing);
}

StartPathParam::~StartPathParam() = default;

void StartPathParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // If setValue() returns false, the base reaction still runs, as it does when the flag is
    // turned off.
    if (source == m_interfaceFollowing && m_interfaceFollowing->value() && setValue(0.0))
        return;
    ScanStartValue::watchedParamChanged(source);
}
