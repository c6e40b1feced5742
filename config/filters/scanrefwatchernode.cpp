/*
 * Registers a node on paths below a scan's reference and, on each change, hands the node's parent
 * to a plain function, unless that function is already running or the scan holds acquired data.
 */
#include "config/filters/scanrefwatchernode.h"

#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/pathwatchregistry.h"

#include <QScopedValueRollback>

ScanRefWatcherNode::ScanRefWatcherNode(hmi::param::Param *parent, const QString &name, hmi::param::ParamRef *reference,
                                       const QList<QStringList> &paths, Reaction reaction)
    : Param(parent, name)
    , m_reference(reference)
    , m_reaction(reaction)
{
    hmi::param::ParamLocker locker;
    if (reference)
        Param::registerPathWatches(reference, this, paths);
}

ScanRefWatcherNode::~ScanRefWatcherNode()
{
    hmi::param::ParamLocker locker;
    // The QPointer is null once the reference has been destroyed; then nothing is left to
    // unregister from.
    if (m_reference)
        hmi::param::unregisterPathWatch(m_reference, this);
}

void ScanRefWatcherNode::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // The reaction may change what this node watches.
    if (m_reacting || ScanConfig::holdsAcquisitionData(this))
        return;
    // Resets the flag even if the reaction throws.
    const QScopedValueRollback<bool> reacting(m_reacting, true);
    m_reaction(parentParam());
}
