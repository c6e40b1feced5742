#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while a scan that uses its kind variant does not meet the geometry
// the variant needs: a scan of kind 1 without a wedge delay reference and
// with a focus beyond the part's thickness, and no probe of the scan on a
// wedge that sends shear waves.
class ScanGeometryCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(ScanGeometryCheck, ConfigCheck)

public:
    ScanGeometryCheck(hmi::param::Param *parent, const QString &name);
    ~ScanGeometryCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList generalMessages() override;
    QStringList scanMessages(const QString &scanName) override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
