#pragma once

#include "document/checks/configcheck.h" // base class

// Always passes; its message tells which folder profile the file's data go
// to.
class SecondaryProfileCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(SecondaryProfileCheck, ConfigCheck)

public:
    // The displayed profile number per place in the profile list.
    static constexpr double kProfileNumberFactor = 1.0;

    SecondaryProfileCheck(hmi::param::Param *parent, const QString &name);
    ~SecondaryProfileCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    // Whatever the value.
    QStringList generalMessages() override;

protected:
    bool recompute() override;
};
