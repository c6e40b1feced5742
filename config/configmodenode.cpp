/*
 * Derives the configuration mode from two flags, one for phased-array and one for conventional
 * channels, which the probes and scans raise; the mode is stored only when at least one flag is
 * up.
 */
#include "config/configmodenode.h"

#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

ConfigModeNode::ConfigModeNode(hmi::param::Param *parent, const QString &name, ProbeList *probes, ScanList *scans,
                               hmi::param::Param *profile, hmi::param::Param *profileNotifier)
    : ComputedLeaf(parent, name)
    , m_probes(probes)
    , m_scans(scans)
{
    hmi::param::ParamLocker locker;
    addDependency(probes);
    addDependency(scans);
    watch(profile);
    watch(profileNotifier);
}

ConfigModeNode::~ConfigModeNode() = default;

bool ConfigModeNode::recompute()
{
    bool phasedArray = false;
    bool conventional = false;
    for (const ProbeConfig *probe : m_probes->childListOf())
        (probe->isConventional() ? conventional : phasedArray) = true;
    // The scans raise the same flags as the probes, so one conventional probe beside one
    // phased-array scan already gives BothChannelsConfigMode.
    for (const KindTaggedNode *scan : m_scans->childListOf()) {
        // Only these two kinds count as conventional; any other, a newly added one included,
        // counts as phased array.
        const int kind = scan->scanKind();
        (kind == PlainScanKind || kind == TofdScanKind ? conventional : phasedArray) = true;
    }
    // Without probes and scans nothing tells what the configuration drives:
    // it stays what it was, so that emptying it keeps its sections.
    if (!phasedArray && !conventional)
        return true;
    ThreeWayChoiceD mode = BothChannelsConfigMode;
    if (phasedArray && !conventional)
        mode = PhasedArrayOnlyConfigMode;
    else if (conventional && !phasedArray)
        mode = ConventionalOnlyConfigMode;
    setComputedValue(mode);
    return true;
}
