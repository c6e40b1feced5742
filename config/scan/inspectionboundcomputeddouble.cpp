/*
 * Ties a scan member to the transmitting probe's pulse width and to the inspection member the scan
 * links, and takes the probe watch off again on destruction.
 */
#include "config/scan/inspectionboundcomputeddouble.h"

#include "config/scan/probeparamref.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"

InspectionBoundComputedDouble::InspectionBoundComputedDouble(hmi::param::Param *parent, const QString &name,
                                                             ScanConfig *scan)
    : ScanComputedMember(parent, name, true)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    Param::registerPathWatches(scan->probeNameTx(), trigger(), probePaths());
    // The link is optional: without one, the constructor sets up only the probe watch here.
    if (hmi::param::Param *link = scan->inspectionLink())
        addDependency(link);
}

InspectionBoundComputedDouble::~InspectionBoundComputedDouble()
{
    hmi::param::ParamLocker locker;
    hmi::param::unregisterPathWatch(m_scan->probeNameTx(), trigger());
}

const QList<QStringList> &InspectionBoundComputedDouble::probePaths()
{
    static const QList<QStringList> paths{{QStringLiteral("pulseWidth")}};
    return paths;
}
