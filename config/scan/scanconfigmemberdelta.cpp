/*
 * Keeps a scan's gain within the limit that the designated instrument sets for one kind of
 * channel. The constructor takes the profile reference from the inspection section and watches one
 * limit path through it. A change there reaches watchedParamChanged(), which asks maximum() for
 * the new limit and lowers the value if needed; the destructor ends the watch.
 */
#include "config/scan/scanconfigmemberdelta.h"

#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/devices/hardwareentry.h"

#include "support/fuzzycompare.h"

namespace {

const QString &gainLimitKey()
{
    static const QString key = QStringLiteral("maxGain");
    return key;
}

} // namespace

const QList<QStringList> &ScanConfigMemberDelta::phasedArrayGainPaths()
{
    static const QList<QStringList> paths = {{QStringLiteral("pa"), gainLimitKey()}};
    return paths;
}

const QList<QStringList> &ScanConfigMemberDelta::conventionalGainPaths()
{
    static const QList<QStringList> paths = {{QStringLiteral("ut"), gainLimitKey()}};
    return paths;
}

ScanConfigMemberDelta::ScanConfigMemberDelta(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                             bool phasedArray)
    : DoubleLeafPhi(parent, name)
    , m_scan(scan)
    , m_phasedArray(phasedArray)
{
    hmi::param::ParamLocker locker;
    // The profile pointer is still null here, so maximum() would answer with the class limit until
    // the next lines set it.
    setValue(kInitialValue);
    if (InspectionConfig *inspection = scan ? scan->inspection() : nullptr)
        m_profile = inspection->hardwareProfile();
    if (m_profile)
        Param::registerPathWatches(m_profile, this, phasedArray ? phasedArrayGainPaths() : conventionalGainPaths());
}

ScanConfigMemberDelta::~ScanConfigMemberDelta()
{
    hmi::param::ParamLocker locker;
    // The guarded pointer reads null once the profile reference is destroyed, and then there is no
    // watch left to remove.
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, this);
}

double ScanConfigMemberDelta::maximum() const
{
    hmi::param::ParamLocker locker;
    try {
        // The target is resolved on every call, so no stale limit is kept; a target of another
        // class falls through to the base limit.
        auto *entry = m_profile ? dynamic_cast<hmi::param::HardwareEntry *>(m_profile->target()) : nullptr;
        if (entry)
            return (m_phasedArray ? entry->groupA() : entry->groupB()).maxGain().value();
    } catch (const hmi::param::ParamException &) {
        // No instrument designated: the class's own limit.
    }
    return DoubleLeafPhi::maximum();
}

void ScanConfigMemberDelta::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    const double limit = maximum();
    // With a limit of 40, a value of 46 becomes 40; if the limit later rises to 60, it stays 40.
    // The tolerance spares a value that exceeds the limit by rounding alone.
    if (value() > limit && !fuzzyEqual(value(), limit, constants.tolerance))
        setValue(limit);
    // The limit may have moved without the value: observers that read the
    // limit hear of it too.
    notifyChanged();
}
