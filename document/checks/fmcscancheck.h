#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while a full-matrix-capture scan reconstructs with pairs whose mean
// coverage is positive.
class FmcScanCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(FmcScanCheck, ConfigCheck)

public:
    // The mean coverage above which a scan's message is given.
    static constexpr double kMessageThreshold = 0.0;

    FmcScanCheck(hmi::param::Param *parent, const QString &name);
    ~FmcScanCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList scanMessages(const QString &scanName) override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
