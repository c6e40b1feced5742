/*
 * Keeps a scan setting informed about the part and the probes it depends on. A change of a watched
 * source arrives through the trigger at watchedParamChanged, which re-evaluates the watches with
 * refreshWatches and then notifies the setting's own observers. refreshWatches reads the owning
 * scan and calls the conditional forms, which check a flag for the part or the probes before they
 * watch or unwatch. The watched nodes are remembered beside the flags, so undoing a watch needs
 * neither the scan nor the part section.
 */
#include "config/part/partdependentparam.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/trigger.h"
#include "param/enums/enumvaluename.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QDomElement>

#include <typeinfo>

namespace {

const QLatin1String kPartDependentTriggerPrefix("_partTrigger_");

// The part section of the configuration that encloses the node.
PartConfig *partDependentPartSection(hmi::param::Param *node)
{
    auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(node));
    // Reached when the configuration found is of another type than ConfigRoot; watchedParamChanged
    // catches the exception and logs it.
    if (!root)
        throw HException(
            QStringLiteral("%1: the configuration that holds the setting has no part section.").arg(node->path()),
            HException::MissingElement);
    return root->part();
}

} // namespace

PartDependentParam::PartDependentParam(hmi::param::Param *parent, const QString &name, bool followsProbes)
    : EnumLeaf(parent, name)
    , m_followsProbes(followsProbes)
    , m_trigger(new hmi::param::Trigger(this, kPartDependentTriggerPrefix + name))
{
    hmi::param::ParamLocker locker;
    watch(m_trigger);
}

PartDependentParam::~PartDependentParam()
{
    // Undoing works from the remembered nodes, so it succeeds even when the setting no longer sits
    // inside a scan. The flags keep it from undoing watches that were never made.
    hmi::param::ParamLocker locker;
    if (m_partWatched)
        unwatchPart();
    if (m_probesWatched)
        dropProbeSources();
}

void PartDependentParam::readXml(const QDomElement &element)
{
    if (hmi::param::readXmlVersion(element) >= version()) {
        EnumLeaf::readXml(element);
        return;
    }
    const QString valueAttribute = QStringLiteral("value");
    // cloneNode makes a deep copy, so the caller's document keeps its old text and version.
    QDomElement copy = element.cloneNode(true).toElement();
    // Without a value attribute the current text stands in for the comparison only.
    const QString stored = copy.attribute(valueAttribute, valueText());
    // For example, a version 1 element with "FollowPart" is read as a version 2 element with the
    // name of value 3; other texts pass unchanged.
    if (stored == legacyValueText())
        copy.setAttribute(valueAttribute, hmi::param::enumValueName<FourWayChoiceE>(3));
    hmi::param::setXmlVersionAttribute(copy, version());
    EnumLeaf::readXml(copy);
}

bool PartDependentParam::setValue(const FourWayChoiceE &value)
{
    hmi::param::ParamLocker locker;
    // Values 0 and 2 leave the trigger as it is. The acknowledgement comes before the store, so
    // source changes up to this stamp are already settled when the new value is set.
    if (qint32(value) != 0 && qint32(value) != 2)
        m_trigger->acknowledge(hmi::param::ParamSys::nextStamp());
    return EnumLeaf::setValue(value);
}

void PartDependentParam::watchedParamChanged(hmi::param::Param *source)
{
    // A setting removed with its scan is suspended: it follows nothing more
    // until a reject brings it back.
    if (source != m_trigger || isSuspended())
        return;
    // The exceptions end here so that a setting outside a scan or a suitable configuration is only
    // logged, and observers still hear of the change below.
    try {
        refreshWatches();
    } catch (const std::bad_cast &) {
        logError(QStringLiteral("%1: a setting that follows the part is not inside a scan.").arg(path()));
    } catch (const HException &error) {
        logError(error.message());
    }
    notifyChanged();
}

void PartDependentParam::refreshWatches()
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = owningScan();
    const bool followsPart = scan->followsPart()->value();
    if (followsPart)
        watchPartIfUnwatched();
    else
        unwatchPartIfWatched();
    if (!m_followsProbes)
        return;
    // Both conditions are needed: when the scan stops following the part, the probe sources go
    // too, even if its focalisation stays the same.
    if (followsPart && scan->isFocalisationFour())
        registerProbeSourcesIfDropped();
    else
        dropProbeSourcesIfRegistered();
}

void PartDependentParam::watchPart()
{
    hmi::param::ParamLocker locker;
    PartConfig *part = partDependentPartSection(this);
    // The first weld is null when the weld list is empty; the loop skips it and the radius and
    // thickness are still watched.
    m_partSources = {part->radius(), part->thickness(), part->firstWeld()};
    for (const QPointer<Param> &source : qAsConst(m_partSources)) {
        if (source)
            m_trigger->watch(source);
    }
    // Set last, so an exception from the section look-up leaves the flag false and a later refresh
    // tries again.
    m_partWatched = true;
}

void PartDependentParam::unwatchPart()
{
    hmi::param::ParamLocker locker;
    // A QPointer turns null when its node is destroyed, so a weld deleted in the meantime is
    // passed over.
    for (const QPointer<Param> &source : qAsConst(m_partSources)) {
        if (source)
            m_trigger->unwatch(source);
    }
    m_partSources.clear();
    m_partWatched = false;
}

void PartDependentParam::watchPartIfUnwatched()
{
    if (!m_partWatched)
        watchPart();
}

void PartDependentParam::unwatchPartIfWatched()
{
    if (m_partWatched)
        unwatchPart();
}

void PartDependentParam::registerProbeSources()
{
    hmi::param::ParamLocker locker;
    // The scan and the section are looked up before the first watch is made, so a failed look-up
    // leaves nothing half registered.
    ScanConfig *scan = owningScan();
    // The weld structure may not hold members yet; then only the probes count.
    Param *weld = partDependentPartSection(this)->firstWeld();
    // This is the weld's first member, a different node from the weld itself that watchPart
    // watches.
    m_weldSource = weld && weld->childCount() > 0 ? weld->childAt(0) : nullptr;
    if (m_weldSource)
        m_trigger->watch(m_weldSource);
    scan->registerPathWatchesOnProbeRefs(m_trigger, probePaths());
    // The two references are kept because dropProbeSources removes the paths from exactly these,
    // without asking the scan again.
    m_probeReferences = {scan->probeNameTx(), scan->probeNameRx()};
    m_probesWatched = true;
}

void PartDependentParam::dropProbeSources()
{
    hmi::param::ParamLocker locker;
    if (m_weldSource)
        m_trigger->unwatch(m_weldSource);
    m_weldSource.clear();
    // Only the probe paths go: path watches registered through the
    // references for other reasons stay.
    for (const QPointer<hmi::param::ParamRef> &reference : qAsConst(m_probeReferences)) {
        // The paths must equal those given at registration, which is why both sides use
        // probePaths.
        if (reference)
            hmi::param::removePathWatches(reference, m_trigger, probePaths());
    }
    m_probeReferences.clear();
    m_probesWatched = false;
}

void PartDependentParam::registerProbeSourcesIfDropped()
{
    if (!m_probesWatched)
        registerProbeSources();
}

void PartDependentParam::dropProbeSourcesIfRegistered()
{
    if (m_probesWatched)
        dropProbeSources();
}

void PartDependentParam::addSource(hmi::param::Param *source)
{
    m_trigger->watch(source);
}

void PartDependentParam::removeSource(hmi::param::Param *source)
{
    m_trigger->unwatch(source);
}

void PartDependentParam::registerWithRef(hmi::param::ParamRef *reference, const QList<QStringList> &paths)
{
    Param::registerPathWatches(reference, m_trigger, paths);
}

void PartDependentParam::registerWithRefVariant(hmi::param::ParamRef *reference, const QStringList &paths)
{
    Param::watchPaths(reference, m_trigger, paths);
}

void PartDependentParam::unregisterFromRef(hmi::param::ParamRef *reference)
{
    hmi::param::ParamLocker locker;
    // The probe sources count as dropped: the weld member goes with them, so
    // that the watches stay in line with the flag.
    if (m_weldSource)
        m_trigger->unwatch(m_weldSource);
    m_weldSource.clear();
    m_probeReferences.removeAll(reference);
    m_probesWatched = false;
    hmi::param::unregisterPathWatch(reference, m_trigger);
}

const QList<QStringList> &PartDependentParam::probePaths()
{
    // The probe's wedge and whether the wedge is built into the probe: what
    // places the probe on the part.
    static const QList<QStringList> paths{{QStringLiteral("wedges"), QStringLiteral("#0")},
                                          {QStringLiteral("hasIntegratedWedge")}};
    return paths;
}

QString PartDependentParam::legacyValueText()
{
    return QStringLiteral("FollowPart");
}

KindTaggedNode *PartDependentParam::owningScanElement() const
{
    // The walk starts at the parent and stops at the first match, so with nested scan elements the
    // innermost one owns the setting.
    for (Param *node = parentParam(); node; node = node->parentParam()) {
        if (auto *element = dynamic_cast<KindTaggedNode *>(node))
            return element;
    }
    // Running out of parents is reported as an exception, so callers may use the result without a
    // null check.
    throw std::bad_cast();
}

ScanConfig *PartDependentParam::owningScan() const
{
    return owningScanElement()->scanParameters();
}
