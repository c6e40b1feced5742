/*
 * Computes the element limit from the designated hardware profile and follows it through a path
 * watch, which the destructor removes if the reference still exists.
 */
#include "config/inspection/elementlimitparam.h"
#include "config/inspection/hardwareprofile.h"
#include "config/inspection/hardwareprofileref.h"

#include "config/probe/probeconfig.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"

ElementLimitParam::ElementLimitParam(hmi::param::Param *parent, const QString &name, HardwareProfileRef *profile)
    : InspectionMaxActiveElements(parent, name)
    , m_profile(profile)
{
    hmi::param::ParamLocker locker;
    Param::watchPaths(profile, trigger(), QStringList{hardwareprofile::elementLimitPath()});
    // Marks the value as out of date, since nothing has been computed at this point.
    invalidate();
}

ElementLimitParam::~ElementLimitParam()
{
    hmi::param::ParamLocker locker;
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, trigger());
}

bool ElementLimitParam::recompute()
{
    // The fallback is set first: with no container, or when a ParamException interrupts the
    // lookup, the assignment below never happens and this value stands.
    int limit = int(ProbeConfig::kExtendedElementLimit);
    try {
        if (m_profile && m_profile->container())
            limit = hardwareprofile::elementLimit(m_profile->target());
    } catch (const hmi::param::ParamException &) {
        // No profile designated: only the probes bound the scans.
    }
    setComputedValue(limit);
    return true;
}
