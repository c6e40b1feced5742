#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while a scan samples its range more coarsely or more finely than
// the samples per millimetre that the views resolve. A scan whose sampling
// cannot be computed yet is not judged.
class ScanRangeCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(ScanRangeCheck, ConfigCheck)

public:
    // Samples per millimetre.
    static constexpr double kLowestSampling = 5.0;
    static constexpr double kHighestSampling = 20.0;
    // Millimetres per inch.
    static constexpr double kImperialFactor = 25.4;

    ScanRangeCheck(hmi::param::Param *parent, const QString &name);
    ~ScanRangeCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    // The allowed range, whatever the value.
    QStringList generalMessages() override;
    QStringList scanMessages(const QString &scanName) override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
