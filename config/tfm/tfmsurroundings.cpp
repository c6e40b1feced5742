/*
 * Looks up values in the configuration tree for TFM code that holds only a node, a scan or a
 * probe. The section and flag lookups climb from the node to the configuration root and search its
 * children, while the scan, probe and part readers start from the object given. The public
 * functions hold the parameter lock while they read, and several call one another, so the lock is
 * taken again on the same thread and has to allow nesting. It is released on return, so a returned
 * pointer is no longer covered by it.
 */
#include "config/tfm/tfmsurroundings.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

namespace {

// A node outside a configuration shows up as an HException from the search; it becomes null here,
// so callers test a pointer instead of catching.
hmi::param::Param *tfmConfigRootOf(const hmi::param::Param *node)
{
    try {
        return const_cast<hmi::param::Param *>(hmi::param::findConfigRoot(node));
    } catch (const HException &) {
        return nullptr;
    }
}

// Finds a section by its type, not its key, among the direct children of the root; the first match
// wins. Takes no lock itself, so the caller has to hold it.
template <typename Section>
Section *tfmSectionOf(const hmi::param::Param *node)
{
    hmi::param::Param *root = tfmConfigRootOf(node);
    if (!root)
        return nullptr;
    for (hmi::param::Param *child : root->children()) {
        if (auto *section = dynamic_cast<Section *>(child))
            return section;
    }
    return nullptr;
}

// False covers a missing root, a missing child and a child that is not a leaf, as well as a flag
// that is off.
bool tfmRootFlag(const hmi::param::Param *node, const QString &key)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *root = tfmConfigRootOf(node);
    const auto *flag = root ? qobject_cast<const hmi::param::Leaf *>(root->findChild(key)) : nullptr;
    return flag && flag->variantValue().toBool();
}

// A null member is fine, since qobject_cast passes null through; that is why scanValue and
// partValue hand over their lookup result unchecked.
double tfmLeafNumber(hmi::param::Param *member, double fallback)
{
    const auto *leaf = qobject_cast<const hmi::param::Leaf *>(member);
    return leaf ? leaf->variantValue().toDouble() : fallback;
}

// Null for a missing reference, for a target that is not a ProbeConfig and for an HException while
// resolving.
ProbeConfig *tfmTargetOf(TaggedProbeReference *reference)
{
    try {
        return reference ? dynamic_cast<ProbeConfig *>(reference->target()) : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

} // namespace

namespace tfmsurroundings {

PartConfig *part(const hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    return tfmSectionOf<PartConfig>(node);
}

EncodersConfig *encoders(const hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    return tfmSectionOf<EncodersConfig>(node);
}

bool holdsAcquisitionData(const hmi::param::Param *node)
{
    return tfmRootFlag(node, QStringLiteral("acquisitionData"));
}

bool isLoading(const hmi::param::Param *node)
{
    return tfmRootFlag(node, QStringLiteral("loaderFlag"));
}

// Hands out the flag's node rather than its value, which holdsAcquisitionData reads.
hmi::param::Param *acquisitionDataFlag(const hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *root = tfmConfigRootOf(node);
    return root ? root->findChild(QStringLiteral("acquisitionData")) : nullptr;
}

double thickness(const hmi::param::Param *node, double fallback)
{
    hmi::param::ParamLocker locker;
    PartConfig *section = part(node);
    return section ? section->thickness()->value() : fallback;
}

ProbeConfig *transmittingProbe(const ScanConfig *scan)
{
    hmi::param::ParamLocker locker;
    return scan ? tfmTargetOf(scan->probeNameTx()) : nullptr;
}

ProbeConfig *receivingProbe(const ScanConfig *scan)
{
    hmi::param::ParamLocker locker;
    return scan ? tfmTargetOf(scan->probeNameRx()) : nullptr;
}

hmi::param::Param *scanMember(const ScanConfig *scan, const char *key)
{
    hmi::param::ParamLocker locker;
    return scan ? scan->element()->findChild(QLatin1String(key)) : nullptr;
}

double scanValue(const ScanConfig *scan, const char *key, double fallback)
{
    hmi::param::ParamLocker locker;
    return tfmLeafNumber(scanMember(scan, key), fallback);
}

double probeValue(const ProbeConfig *probe, const char *key, double fallback)
{
    hmi::param::ParamLocker locker;
    return probe ? tfmLeafNumber(probe->findChild(QLatin1String(key)), fallback) : fallback;
}

hmi::param::Param *partMember(const PartConfig *part, const char *key)
{
    hmi::param::ParamLocker locker;
    return part ? part->findChild(QLatin1String(key)) : nullptr;
}

double partValue(const PartConfig *part, const char *key, double fallback)
{
    hmi::param::ParamLocker locker;
    return tfmLeafNumber(partMember(part, key), fallback);
}

double soundVelocity(const ScanConfig *scan)
{
    hmi::param::ParamLocker locker;
    const double own = scanValue(scan, "soundVelocity", 0.0);
    // Without a scan, own is the fallback 0, and returning here also keeps scan->element() below
    // from a null pointer. A scan velocity of 0 or less moves on to the part.
    if (own > 0.0 || !scan)
        return own;
    PartConfig *section = part(scan->element());
    if (!section)
        return 0.0;
    // A missing wave mode reads as 0, so longitudinal; any other number counts as shear. With own
    // 0, mode 1 and a shearWaveVelocity of 3200 in the part, the result is 3200.
    const bool shear = scanValue(scan, "waveMode", 0.0) != 0.0;
    return tfmLeafNumber(
        section->findChild(shear ? QStringLiteral("shearWaveVelocity") : QStringLiteral("longWaveVelocity")), 0.0);
}

} // namespace tfmsurroundings
