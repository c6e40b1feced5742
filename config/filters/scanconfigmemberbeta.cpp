/*
 * Keeps one filter selection per filter group of the chosen hardware profile. A change below the
 * profile fires the rebuild trigger, sourceNodes supplies the groups, and entries that are new or
 * absent from a document get their default. After construction, reading and each watched change,
 * updateActivation switches second-stage entries on or off by whether their first stage still
 * holds its default. Values have to be settled before that pass, as it compares them with their
 * defaults.
 */
#include "config/filters/scanconfigmemberbeta.h"

#include "config/configroot.h"
#include "config/filters/filtergroup.h"
#include "config/filters/filterselectionelement.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/trigger.h"
#include "param/devices/hardwareentry.h"

#include "support/hexception.h"

#include <QDomElement>
#include <QHash>
#include <QScopedValueRollback>
#include <QSet>

namespace {

// Null when there is no root of the expected type or no inspection; the list then registers no
// watches and finds no groups.
HardwareProfileRef *filterSelectionsProfileOf(hmi::param::Param *node)
{
    try {
        // A test's configuration may be a plain node of the root's kind.
        auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(node));
        return root && root->inspection() ? root->inspection()->hardwareProfile() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

QSet<QString> filterSelectionsNamesOf(const QList<hmi::param::Param *> &nodes)
{
    QSet<QString> names;
    for (const hmi::param::Param *node : nodes)
        names.insert(node->objectName());
    return names;
}

} // namespace

const QString &ScanConfigMemberBeta::secondStageSuffix()
{
    static const QString suffix = QStringLiteral("_2");
    return suffix;
}

const QList<QStringList> &ScanConfigMemberBeta::phasedArrayGroupPaths()
{
    static const QList<QStringList> paths = {{QStringLiteral("pa"), QStringLiteral("features")}};
    return paths;
}

const QList<QStringList> &ScanConfigMemberBeta::conventionalGroupPaths()
{
    static const QList<QStringList> paths = {{QStringLiteral("ut"), QStringLiteral("features")}};
    return paths;
}

ScanConfigMemberBeta::ScanConfigMemberBeta(hmi::param::Param *parent, const QString &name)
    : ConfigList(parent, name)
    , m_profile(filterSelectionsProfileOf(parent))
    , m_phasedArray(dynamic_cast<ScanKindNode *>(parent) != nullptr)
{
    hmi::param::ParamLocker locker;
    // The destructor takes the watch off again with this same pair of profile and trigger.
    if (m_profile)
        Param::registerPathWatches(m_profile, rebuildTrigger(),
                                   m_phasedArray ? phasedArrayGroupPaths() : conventionalGroupPaths());
    // Done here because sourceNodes needs both members set above; defaults and activation in turn
    // need the entries to exist.
    rebuildElements();
    resetToDefaults(children());
    updateActivation();
}

ScanConfigMemberBeta::~ScanConfigMemberBeta()
{
    hmi::param::ParamLocker locker;
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, rebuildTrigger());
}

hmi::param::ParamFactory *ScanConfigMemberBeta::elementFactory() const
{
    return hmi::param::creatorRegistration<FilterSelectionElement>();
}

QString ScanConfigMemberBeta::defaultElementTypeName() const
{
    return FilterSelectionElement::typeName();
}

// An empty list is the normal answer while no profile resolves. Features of other types among the
// channel's children are passed over.
QList<hmi::param::Param *> ScanConfigMemberBeta::sourceNodes() const
{
    hmi::param::ParamLocker locker;
    QList<hmi::param::Param *> groups;
    try {
        if (!m_profile || !m_profile->container())
            return groups;
        auto *entry = dynamic_cast<hmi::param::HardwareEntry *>(m_profile->target());
        if (!entry)
            return groups;
        hmi::param::HardwareEntryGroup &channels = m_phasedArray ? entry->groupA() : entry->groupB();
        for (hmi::param::Param *feature : channels.features().children()) {
            if (qobject_cast<FilterGroup *>(feature))
                groups.append(feature);
        }
    } catch (const hmi::param::ParamException &) {
        // No profile designated: no filter groups.
    }
    return groups;
}

void ScanConfigMemberBeta::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // The names are taken before the base class rebuilds, so that entries that were there keep
    // their choice: going from A, B to A, B, C resets only C. While the trigger is suspended, no
    // entry is reset.
    if (source == rebuildTrigger() && !rebuildTrigger()->isSuspended()) {
        const QSet<QString> before = filterSelectionsNamesOf(children());
        ConfigList::watchedParamChanged(source);
        QList<hmi::param::Param *> added;
        for (hmi::param::Param *entry : children()) {
            if (!before.contains(entry->objectName()))
                added.append(entry);
        }
        resetToDefaults(added);
    } else {
        ConfigList::watchedParamChanged(source);
    }
    // Runs for other sources too, since a first-stage entry may have moved to or from its default.
    updateActivation();
}

void ScanConfigMemberBeta::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    ConfigList::readXml(element);
    QList<hmi::param::Param *> missing;
    for (hmi::param::Param *entry : children()) {
        // A document may lack an entry for a group of the present hardware; such an entry takes
        // the default and not whatever it held before.
        if (element.firstChildElement(entry->objectName()).isNull())
            missing.append(entry);
    }
    resetToDefaults(missing);
    updateActivation();
}

void ScanConfigMemberBeta::resetToDefaults(const QList<hmi::param::Param *> &entries)
{
    for (hmi::param::Param *node : entries) {
        if (auto *entry = qobject_cast<FilterSelectionLeaf *>(node))
            entry->setValue(entry->defaultValue());
    }
}

void ScanConfigMemberBeta::updateActivation()
{
    // Resetting an entry tells the list again; one pass settles every entry.
    if (m_updatingActivation)
        return;
    // Put back on every way out, an exception included; otherwise later passes would return at
    // once.
    const QScopedValueRollback<bool> updating(m_updatingActivation, true);
    QHash<QString, FilterSelectionLeaf *> byName;
    for (hmi::param::Param *node : children()) {
        if (auto *entry = qobject_cast<FilterSelectionLeaf *>(node))
            byName.insert(entry->objectName(), entry);
    }
    // The hash gives no fixed order, and none is needed: with the suffix occurring once in a name,
    // the partner is an entry this loop does not write to.
    for (FilterSelectionLeaf *entry : qAsConst(byName)) {
        if (!entry->objectName().endsWith(secondStageSuffix()))
            continue;
        QString partnerName = entry->objectName();
        // "Gain_2" looks for "Gain"; without such a partner the entry stays as it is.
        partnerName.remove(secondStageSuffix());
        FilterSelectionLeaf *partner = byName.value(partnerName);
        if (!partner || partner == entry)
            continue;
        // A first stage at its default leaves the second without use, so that one is reset as well
        // as switched off. It later comes back with the default, not with its earlier choice.
        if (partner->holdsDefault()) {
            // Acting only on a real change of the flag keeps repeated passes from notifying again.
            if (entry->isActiveFlag()) {
                entry->setValue(entry->defaultValue());
                entry->setActive(false);
                entry->notifyChanged();
            }
        } else if (!entry->isActiveFlag()) {
            entry->setActive(true);
            entry->notifyChanged();
        }
    }
}
