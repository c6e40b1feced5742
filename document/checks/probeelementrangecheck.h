#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while the element ranges of two phased-array probes overlap on the
// connector, one inside the other included. A file with recorded data
// passes.
class ProbeElementRangeCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(ProbeElementRangeCheck, ConfigCheck)

public:
    ProbeElementRangeCheck(hmi::param::Param *parent, const QString &name);
    ~ProbeElementRangeCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList generalMessages() override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
