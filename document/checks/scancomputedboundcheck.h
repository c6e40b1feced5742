#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while a scan fires more elements at once than it can use.
class ScanComputedBoundCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(ScanComputedBoundCheck, ConfigCheck)

public:
    ScanComputedBoundCheck(hmi::param::Param *parent, const QString &name);
    ~ScanComputedBoundCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList scanMessages(const QString &scanName) override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
