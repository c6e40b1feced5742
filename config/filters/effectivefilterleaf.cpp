/*
 * Works out the filter name that a selection entry really stands for and keeps it current. The
 * constructor ties the leaf to the probe, the acquisition flag and the entry; a change of the
 * probe's frequency comes in through the invalidate callback. Recomputing tries the entry's own
 * choice first, then the name recorded in a file, then the best match in the group. Reading XML
 * only stores the recorded name and leaves the choice to the next recompute.
 */
#include "config/filters/effectivefilterleaf.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/filters/bestfilterforfrequency.h"
#include "config/filters/filterselectionleaf.h"
#include "config/filters/scanrefwatchernode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"

#include "param/core/findconfigroot.h"

#include "support/hexception.h"

#include <QDomElement>

namespace {

const QString kEffectiveFilterValueAttribute = QStringLiteral("value");

const QList<QStringList> &effectiveFilterTransmitterPaths()
{
    static const QList<QStringList> paths = {{QStringLiteral("frequency")}};
    return paths;
}

void effectiveFilterInvalidate(hmi::param::Param *owner)
{
    // The cast holds because the watcher is created with an EffectiveFilterLeaf as its owner.
    static_cast<EffectiveFilterLeaf *>(owner)->invalidate();
}

hmi::param::Param *effectiveFilterAcquisitionFlagOf(hmi::param::Param *node)
{
    // Null stands for a missing root as well as for one of another type; the constructor then adds
    // no such dependency.
    try {
        auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(node));
        return root ? root->acquisitionDataFlag() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

} // namespace

EffectiveFilterLeaf::EffectiveFilterLeaf(FilterSelectionLeaf *entry, const QString &name)
    : ComputedLeaf(entry, name)
    , m_entry(entry)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = entry->owningScan();
    new ScanRefWatcherNode(this, QStringLiteral("probeWatch"), scan ? scan->probeNameTx() : nullptr,
                           effectiveFilterTransmitterPaths(), &effectiveFilterInvalidate);
    if (hmi::param::Param *flag = effectiveFilterAcquisitionFlagOf(entry))
        addDependency(flag);
    // The entry does not watch this node back: each would tell the other of
    // every change without end.
    addDependency(entry);
}

EffectiveFilterLeaf::~EffectiveFilterLeaf() = default;

bool EffectiveFilterLeaf::recompute()
{
    if (!m_entry->isAutomatic()) {
        setComputedValue(m_entry->value());
        return true;
    }
    // Both conditions are tested anew on each recompute, so a recorded name stops counting once
    // the acquisition data is gone.
    if (m_hasRecorded && ScanConfig::holdsAcquisitionData(this)) {
        setComputedValue(m_recorded);
        return true;
    }
    hmi::param::Param *group = m_entry->container();
    if (!group)
        throw HException(
            QStringLiteral("%1: an automatic filter selection needs its filter group").arg(m_entry->path()),
            HException::MissingObject);
    double frequency = 0.0;
    // Leaves before a value is set, so no filter is picked for the placeholder frequency of 0.
    if (!m_entry->transmitterFrequency(frequency))
        return false;
    setComputedValue(bestFilterForFrequency(frequency, group->children()));
    return true;
}

// Only a recorded file keeps the filter it was acquired with; elsewhere the
// filter follows the probe.
void EffectiveFilterLeaf::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    ComputedLeaf::readXml(element);
    // The entry is asked for its present value, so it must have read its own before this leaf is
    // read.
    if (!element.hasAttribute(kEffectiveFilterValueAttribute) || !ScanConfig::holdsAcquisitionData(this)
        || !m_entry->isAutomatic())
        return;
    m_recorded = element.attribute(kEffectiveFilterValueAttribute);
    m_hasRecorded = true;
    // A value worked out before the recorded name was known would otherwise stay.
    invalidate();
}
