/*
 * Reads two element limits from the inspection section of the configuration that holds a scan, and
 * counts the elements of a referenced probe. The constructor goes from the scan's element up to
 * the root, then down by object name to the section and its leaves. An HException from either
 * lookup is absorbed, and a substitute value stands in.
 */
#include "config/scan/scanelementlimits.h"

#include "config/inspection/inspectionconfig.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include "support/hexception.h"

namespace {

hmi::param::Param *scanLimitsChildNamed(hmi::param::Param *node, const QString &name)
{
    // Searches direct children only; the first match wins.
    for (hmi::param::Param *child : node->children()) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

unsigned int scanLimitsLeafValue(hmi::param::Param *section, const QString &name, unsigned int fallback)
{
    // The cast yields null both for a missing child and for one that is not a Leaf, so both take
    // the fallback.
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(scanLimitsChildNamed(section, name));
    return leaf ? static_cast<unsigned int>(leaf->integerValue()) : fallback;
}

} // namespace

ScanElementLimits::ScanElementLimits(const ScanConfig &scan)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *configuration = nullptr;
    try {
        configuration = hmi::param::findConfigRoot(scan.element());
    } catch (const HException &) {
        // Both limits keep their initial values here, as they do without an inspection section.
        return;
    }
    hmi::param::Param *section = scanLimitsChildNamed(configuration, QStringLiteral("inspection"));
    if (!section)
        return;
    m_limitA = scanLimitsLeafValue(section, QStringLiteral("maxActiveElements"), kDefaultLimit);
    m_limitB = scanLimitsLeafValue(section, QStringLiteral("maxActiveElementsKindOneSix"),
                                   InspectionConfig::kKindOneSixElementLimit);
}

unsigned int ScanElementLimits::probeElementCount(hmi::param::ParamRef *probeRef)
{
    hmi::param::ParamLocker locker;
    try {
        auto *probe = dynamic_cast<ProbeConfig *>(probeRef->target());
        // A target that is not a probe counts 0, the same answer as an unresolved reference.
        return probe ? probe->elementTotal() : 0;
    } catch (const HException &) {
        return 0;
    }
}
