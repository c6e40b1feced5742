#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while the fastest scanning speed that misses no acquisition position
// exceeds the fastest speed at which the scan axis's encoder counts.
class EncodingSpeedCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(EncodingSpeedCheck, ConfigCheck)

public:
    // Millimetres per inch.
    static constexpr double kImperialFactor = 25.4;

    EncodingSpeedCheck(hmi::param::Param *parent, const QString &name);
    ~EncodingSpeedCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    // The speed limit, whatever the value.
    QStringList generalMessages() override;

    // The scan axis's speed limit in millimetres per second: one count length
    // per count period; infinite while the axis gives no period.
    double speedLimit() const;

protected:
    bool recompute() override;
};
