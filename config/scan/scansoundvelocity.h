#pragma once

#include "config/scan/scanconfig.h" // the catalogue class it completes

// The sound velocity a scan uses: the part's velocity of the wave that the
// scan's wave mode chooses (0 longitudinal, 1 shear); any other mode keeps
// the velocity it had. Without a part it keeps its value as well. A change of
// the velocity the mode does not choose leaves it clean.
class ScanSoundVelocity : public ScanConfig::ScanVelocityValue
{
    HMI_PARAM_TYPE(ScanSoundVelocity, ScanConfig::ScanVelocityValue)

public:
    // The velocities may be null (no part section); they are watched with
    // the mode.
    ScanSoundVelocity(hmi::param::Param *parent, const QString &name, hmi::param::Param *waveMode,
                      hmi::param::Param *longWaveVelocity, hmi::param::Param *shearWaveVelocity);
    ~ScanSoundVelocity() override;

    QString elementTypeName() const override { return typeName(); }
    // The mode reaches it through its trigger; the velocities directly, each
    // only while the mode chooses it.
    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    bool recompute() override;

private:
    hmi::param::Leaf *m_waveMode;
    hmi::param::Leaf *m_velocities[2];
};
