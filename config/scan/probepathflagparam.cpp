/*
 * Works out whether the scan has a curved part and, on both its transmitting and its receiving
 * probe, a first wedge whose contact surface is not flat. The constructor hooks the flag's trigger
 * to the part's geometry and to the wedge paths below both probe references; recompute reads the
 * current state from the scan, not from what changed. The destructor removes the path watches
 * again.
 */
#include "config/scan/probepathflagparam.h"

#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/enums/contactsurface.h"

#include "support/hexception.h"

namespace {

// Whether the probe's first wedge has a curved face; false without one.
bool probePathFlagCurvedWedge(ProbeConfig *probe)
{
    if (!probe || !probe->hasWedge())
        return false;
    // Every surface other than the flat one counts as curved.
    return probe->wedge()->contactSurface()->value() != FlatContactSurface;
}

} // namespace

ProbePathFlagParam::ProbePathFlagParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ComputedFlagLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    if (PartConfig *part = scan->part())
        addDependency(part->partGeometry());
    scan->registerPathWatchesOnProbeRefs(trigger(), probePaths());
}

ProbePathFlagParam::~ProbePathFlagParam()
{
    hmi::param::ParamLocker locker;
    // Both references are reached through the scan, so the scan must still be alive when the flag
    // is destroyed.
    hmi::param::unregisterPathWatch(m_scan->probeNameTx(), trigger());
    hmi::param::unregisterPathWatch(m_scan->probeNameRx(), trigger());
}

const QList<QStringList> &ProbePathFlagParam::probePaths()
{
    // The first wedge's face, the wedge itself, the list of wedges.
    static const QList<QStringList> paths{
        {QStringLiteral("wedges"), QStringLiteral("#0"), QStringLiteral("contactSurface")},
        {QStringLiteral("wedges"), QStringLiteral("#0")},
        {QStringLiteral("wedges")}};
    return paths;
}

bool ProbePathFlagParam::recompute()
{
    hmi::param::ParamLocker locker;
    bool flagged = m_scan->hasCurvedPart();
    try {
        // The tests stop at the first false: with a flat part neither probe reference is resolved.
        flagged = flagged && probePathFlagCurvedWedge(m_scan->probeNameTx()->target())
            && probePathFlagCurvedWedge(m_scan->probeNameRx()->target());
    } catch (const HException &) {
        flagged = false;
    }
    setComputedValue(flagged);
    return true;
}
