/*
 * Follows the part velocity that the wave mode picks. The mode is a dependency, while the
 * velocities are merely watched, so that watchedParamChanged can drop the irrelevant one before
 * the base class sees it; recompute then copies the chosen value.
 */
#include "config/scan/scansoundvelocity.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

ScanSoundVelocity::ScanSoundVelocity(hmi::param::Param *parent, const QString &name, hmi::param::Param *waveMode,
                                     hmi::param::Param *longWaveVelocity, hmi::param::Param *shearWaveVelocity)
    : ScanVelocityValue(parent, name)
    , m_waveMode(static_cast<hmi::param::Leaf *>(waveMode))
    , m_velocities{static_cast<hmi::param::Leaf *>(longWaveVelocity),
                   static_cast<hmi::param::Leaf *>(shearWaveVelocity)}
{
    hmi::param::ParamLocker locker;
    addDependency(waveMode);
    for (hmi::param::Param *velocity : {longWaveVelocity, shearWaveVelocity}) {
        if (velocity)
            watch(velocity);
    }
}

ScanSoundVelocity::~ScanSoundVelocity() = default;

void ScanSoundVelocity::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    const int mode = m_waveMode->variantValue().toInt();
    // In mode 1 a change of the longitudinal velocity stops here and one of the shear velocity
    // goes on; in mode 2 both stop.
    for (int wave : {0, 1}) {
        if (source && source == m_velocities[wave] && mode != wave)
            return;
    }
    ScanVelocityValue::watchedParamChanged(source);
}

bool ScanSoundVelocity::recompute()
{
    hmi::param::ParamLocker locker;
    const int mode = m_waveMode->variantValue().toInt();
    if ((mode == 0 || mode == 1) && m_velocities[mode])
        setComputedValue(m_velocities[mode]->variantValue().toDouble());
    // Reports success even when nothing was copied.
    return true;
}
