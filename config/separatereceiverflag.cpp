/*
 * Derives one boolean from a switch below the followed hardware profile. followProfile moves the
 * path watch to the new reference and invalidates the value; recompute then looks the switch up
 * again.
 */
#include "config/separatereceiverflag.h"

#include "config/inspection/hardwareprofileref.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/boolvalueleaf.h"

const QString &SeparateReceiverFlag::switchPath()
{
    static const QString path = QStringLiteral("pa/pitchCatchMode");
    return path;
}

SeparateReceiverFlag::SeparateReceiverFlag(hmi::param::Param *parent, const QString &name)
    : ComputedFlagLeaf(parent, name)
{
}

SeparateReceiverFlag::~SeparateReceiverFlag()
{
    releaseProfile();
}

void SeparateReceiverFlag::followProfile(HardwareProfileRef *profile)
{
    hmi::param::ParamLocker locker;
    // Must come before m_profile is overwritten, because the old watch is removed through the old
    // pointer.
    releaseProfile();
    m_profile = profile;
    Param::watchPaths(profile, trigger(), QStringList{switchPath()});
    invalidate();
}

void SeparateReceiverFlag::releaseProfile()
{
    hmi::param::ParamLocker locker;
    // The QPointer is null once the reference has been destroyed, and then there is no watch to
    // remove.
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, trigger());
    m_profile = nullptr;
}

bool SeparateReceiverFlag::recompute()
{
    bool separate = false;
    try {
        if (m_profile && m_profile->container()) {
            auto *pitchCatch = dynamic_cast<hmi::param::BoolValueLeaf *>(m_profile->target()->findByPath(switchPath()));
            separate = pitchCatch && pitchCatch->value();
        }
    } catch (const hmi::param::ParamException &) {
        // No profile designated: the channels are shared.
    }
    // Reached after an exception too: a missing profile, or a path that leads to no boolean leaf,
    // is a valid result of false.
    setComputedValue(separate);
    return true;
}
