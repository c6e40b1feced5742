/*
 * Looks up a scan's gain-curve settings by role. A role becomes a member key, the settings group
 * is found under the scan element of the given node, and the member is fetched from that group.
 * The static lookups take no lock, so their callers hold a ParamLocker across both the lookup and
 * the read of the value.
 */
#include "config/processing/gaincurveaxis.h"

#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanmembergroup.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"

namespace gaincurveaxis {

const QString kSettingsKey = QStringLiteral("tcgGroup");

// The keys do not follow the role names: Interpolation is stored under "autoRefresh". Looking a
// member up by its role name would therefore miss it.
QString settingKey(GainCurveAxis::Setting role)
{
    switch (role) {
    case GainCurveAxis::Setting::Mode:
        return QStringLiteral("curveMode");
    case GainCurveAxis::Setting::Activation:
        return QStringLiteral("gateMode");
    case GainCurveAxis::Setting::Slope:
        return QStringLiteral("slope");
    case GainCurveAxis::Setting::Interpolation:
        return QStringLiteral("autoRefresh");
    case GainCurveAxis::Setting::ResetFlag:
        return QStringLiteral("holdPeaks");
    case GainCurveAxis::Setting::PartDependence:
        return QStringLiteral("geometric");
    }
    // Reached only by a value cast from outside the enumeration.
    return QString();
}

} // namespace gaincurveaxis

GainCurveAxis::GainCurveAxis(hmi::param::Param *node)
    : SampleAxis(node)
{
}

GainCurveAxis::~GainCurveAxis() = default;

ScanMemberGroup *GainCurveAxis::settingsGroup(hmi::param::Param *node)
{
    return hmi::param::typedChild<ScanMemberGroup>(scanElementOf(node), gaincurveaxis::kSettingsKey);
}

hmi::param::Param *GainCurveAxis::setting(hmi::param::Param *node, Setting role)
{
    return hmi::param::typedChild<hmi::param::Param>(settingsGroup(node), gaincurveaxis::settingKey(role));
}

// The same lookup as setting(), but typed as a Leaf for callers that read an integer or write
// text, as the mode needs.
hmi::param::Leaf *GainCurveAxis::settingLeaf(hmi::param::Param *node, Setting role)
{
    return hmi::param::typedChild<hmi::param::Leaf>(settingsGroup(node), gaincurveaxis::settingKey(role));
}

bool GainCurveAxis::interpolationEnabled() const
{
    hmi::param::ParamLocker locker;
    return setting(node(), Setting::Interpolation)->variantValue().toBool();
}

bool isGainSlopeMode(const SampleAxis &axis)
{
    // Held from the lookup until the value has been compared.
    hmi::param::ParamLocker locker;
    return GainCurveAxis::settingLeaf(axis.node(), GainCurveAxis::Setting::Mode)->integerValue()
        == int(GainCurveAxis::Mode::Slope);
}
