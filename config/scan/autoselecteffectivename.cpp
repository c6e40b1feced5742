/*
 * Resolves which list item a reference stands for and keeps the name as a computed value.
 * recompute() passes an explicit name straight through; for the marker it reads the frequency of
 * the transmitting probe and lets chooseAutoSelectItem() pick from the reference's container. The
 * nodes it depends on join the trigger as they are found, so that a later change to them reaches
 * this leaf. Whether the leaf is enabled and written with its value depends on the reference still
 * holding the automatic choice.
 */
#include "config/scan/autoselecteffectivename.h"

#include "config/scan/autoselectitem.h"
#include "config/scan/autoselectreference.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "support/hexception.h"

#include <exception>

namespace Parameter {

namespace {

const char *const kProbeValueKey = "frequency";

// Throws instead of returning null, so calls can be nested without a test at each level.
hmi::param::Param *parentOf(const hmi::param::Param *node)
{
    hmi::param::Param *parent = node->parentParam();
    if (!parent)
        throw HException(QStringLiteral("%1: no parent").arg(node->path()), HException::MissingElement);
    return parent;
}

// The frequency of the transmitting probe of the scan that owns the
// structure above the reference; the trigger watches the probe's reference
// and the frequency.
double probeValueOf(const AutoSelectReference &reference, hmi::param::Trigger &trigger)
{
    // The climb starts two levels above the reference and stops at the nearest KindTaggedNode.
    const hmi::param::Param *node = parentOf(parentOf(&reference));
    const KindTaggedNode *element = nullptr;
    for (; node && !element; node = node->parentParam())
        element = dynamic_cast<const KindTaggedNode *>(node);
    if (!element)
        throw hmi::param::ParamException(QStringLiteral("%1 lies in no scan").arg(reference.path()));
    ScanConfig *scan = const_cast<KindTaggedNode *>(element)->scanParameters();
    FirstProbeRef *probeRef = scan ? scan->probeNameTx() : nullptr;
    if (!probeRef)
        throw hmi::param::ParamException(QStringLiteral("The scan of %1 has no probe").arg(reference.path()));
    hmi::param::ParamLocker locker;
    // The reference is watched before its target is followed: if target() throws, a later change
    // of the probe name still reaches the trigger.
    trigger.watchIfNotWatched(probeRef);
    hmi::param::Param *frequency = probeRef->target()->child(QLatin1String(kProbeValueKey));
    trigger.watchIfNotWatched(frequency);
    return frequency->variantValue().toDouble();
}

} // namespace

AutoSelectEffectiveName::AutoSelectEffectiveName(AutoSelectReference *reference)
    : ComputedTextLeaf(reference, QStringLiteral("effectiveName"))
{
    hmi::param::ParamLocker locker;
    // Only the reference is watched from the start; the probe and the list join in recompute(),
    // once an automatic choice needs them.
    trigger()->watch(reference);
}

AutoSelectEffectiveName::~AutoSelectEffectiveName() = default;

const AutoSelectReference &AutoSelectEffectiveName::reference() const
{
    const auto *reference = dynamic_cast<const AutoSelectReference *>(parentOf(this));
    if (!reference)
        throw HException(QStringLiteral("%1: the parent is no reference").arg(path()), HException::MissingElement);
    return *reference;
}

bool AutoSelectEffectiveName::recompute()
{
    // Whatever fails here leaves an empty name to be tried again; nothing
    // leaves a read.
    try {
        const AutoSelectReference &owner = reference();
        const QString value = owner.value();
        // An explicit name is taken over without a look at the list or the probe, so neither has
        // to exist.
        if (value != AutoSelectReference::autoMarker()) {
            setComputedValue(value);
            return true;
        }
        const double probeValue = probeValueOf(owner, *trigger());
        hmi::param::Param *container = owner.container();
        if (!container)
            throw hmi::param::ParamException(
                QStringLiteral("Reference %1 has no list to choose from").arg(owner.path()));
        // The container and its items are separate nodes, so each needs its own watch. This runs
        // at every recomputation, and the IfNotWatched form keeps watches from piling up.
        trigger()->watchIfNotWatched(container);
        for (hmi::param::Param *item : container->children())
            trigger()->watchIfNotWatched(item);
        setComputedValue(chooseAutoSelectItem(container->children(), probeValue, AutoSelectReference::autoMarker()));
        return true;
    } catch (const HException &) {
    } catch (const std::exception &) {
    }
    setComputedValue(QString());
    return false;
}

bool AutoSelectEffectiveName::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    // A question asked for a child follows the base rule alone; the automatic choice matters only
    // for this leaf itself.
    if (askingChild)
        return ComputedTextLeaf::isEnabled(askingChild);
    // The parent is cast here rather than fetched through reference(), which throws; a parent of
    // another type simply means disabled.
    const auto *owner = dynamic_cast<const AutoSelectReference *>(parentParam());
    return owner && owner->holdsAutomaticChoice() && ComputedTextLeaf::isEnabled();
}

QDomElement AutoSelectEffectiveName::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    const auto *owner = dynamic_cast<const AutoSelectReference *>(parentParam());
    if (owner && owner->holdsAutomaticChoice())
        return ComputedTextLeaf::writeXml(snapshot);
    return writeXmlElement(snapshot);
}

} // namespace Parameter
