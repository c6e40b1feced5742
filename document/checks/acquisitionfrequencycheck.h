#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while a scan samples at another acquisition frequency than the one
// its instrument and transmitting probe give by default. A file with
// recorded data passes.
class AcquisitionFrequencyCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(AcquisitionFrequencyCheck, ConfigCheck)

public:
    AcquisitionFrequencyCheck(hmi::param::Param *parent, const QString &name);
    ~AcquisitionFrequencyCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList scanMessages(const QString &scanName) override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
