/*
 * Keeps the feature list in step with the hardware profile that a reference designates. The
 * constructor connects the rebuild trigger to the profile's features and the optional
 * configuration mode, then builds the list once. sourceNodes() resolves the reference anew on each
 * call, so no feature nodes are cached here.
 */
#include "config/inspection/devicefeatureselections.h"
#include "config/inspection/hardwareprofileref.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/trigger.h"
#include "param/devices/hardwareentry.h"

const QString &DeviceFeatureSelections::featuresPath()
{
    static const QString path = QStringLiteral("features");
    return path;
}

DeviceFeatureSelections::DeviceFeatureSelections(hmi::param::Param *parent, const QString &name,
                                                 HardwareProfileRef *profile, hmi::param::Param *configurationMode)
    : ConfigList(parent, name)
    , m_profile(profile)
{
    hmi::param::ParamLocker locker;
    Param::watchPaths(profile, rebuildTrigger(), QStringList{featuresPath()});
    if (configurationMode)
        rebuildTrigger()->watch(configurationMode);
    // No change has fired the trigger yet, so the first build is requested directly.
    rebuildElements();
}

DeviceFeatureSelections::~DeviceFeatureSelections()
{
    hmi::param::ParamLocker locker;
    // The reference may be destroyed before this list; the guarded pointer is then null and there
    // is nothing to unregister from.
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, rebuildTrigger());
}

QList<hmi::param::Param *> DeviceFeatureSelections::sourceNodes() const
{
    hmi::param::ParamLocker locker;
    try {
        // The container is checked before the target is resolved. A target that is no hardware
        // entry ends in the empty list too.
        if (m_profile && m_profile->container()) {
            if (auto *entry = dynamic_cast<hmi::param::HardwareEntry *>(m_profile->target()))
                return entry->features().children();
        }
    } catch (const hmi::param::ParamException &) {
        // No profile designated: no features.
    }
    return {};
}
