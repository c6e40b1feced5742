#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while the part velocity of the wave mode that a locked probe's wedge
// sends lies outside a band around the nominal velocity of that mode. A
// file with recorded data passes.
class PartVelocityCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(PartVelocityCheck, ConfigCheck)

public:
    // Nominal longitudinal and shear velocities (mm/us), the band centre as
    // a share of them and the band's half width.
    static constexpr double kNominalLongitudinal = 5.92;
    static constexpr double kNominalShear = 3.23;
    static constexpr double kBandCentre = 1.0;
    static constexpr double kTolerance = 0.15;

    PartVelocityCheck(hmi::param::Param *parent, const QString &name);
    ~PartVelocityCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList generalMessages() override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;

private:
    double m_tolerance = kTolerance;
    bool m_shearFailed = false;
};
