#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while an enabled pulser voltage reaches the limit of the pulsers.
class PulserVoltageCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(PulserVoltageCheck, ConfigCheck)

public:
    // Volts.
    static constexpr double kVoltageLimit = 150.0;

    PulserVoltageCheck(hmi::param::Param *parent, const QString &name);
    ~PulserVoltageCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList generalMessages() override;

protected:
    bool recompute() override;
};
