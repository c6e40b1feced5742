#pragma once

#include "config/scan/scanconfig.h" // base class

// The start of a scan's range: held at 0 while the scan follows the
// interface (its iftActive flag is set).
class StartPathParam : public ScanConfig::ScanStartValue
{
    HMI_PARAM_TYPE(StartPathParam, ScanConfig::ScanStartValue)

public:
    // Starts at the class's default and watches the flag.
    StartPathParam(hmi::param::Param *parent, const QString &name, hmi::param::BoolValueLeaf *interfaceFollowing);
    ~StartPathParam() override;

    QString elementTypeName() const override { return typeName(); }

    // The flag turned on moves the start to 0 in the same transaction;
    // any other change is the base reaction.
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    hmi::param::BoolValueLeaf *m_interfaceFollowing;
};
