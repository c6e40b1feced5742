#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while the scans deliver more bytes per second than an acquisition
// can record.
class DataRateCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(DataRateCheck, ConfigCheck)

public:
    // Bytes per second.
    static constexpr double kMaximumDataRate = 100.0 * 1024.0 * 1024.0;

    DataRateCheck(hmi::param::Param *parent, const QString &name);
    ~DataRateCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList generalMessages() override;

protected:
    bool recompute() override;
};
