#pragma once

#include "param/core/configlist.h" // base class
#include "param/core/typepath.h"

#include <QPointer>

class HardwareProfileRef;

// The options chosen for the features of the configuration's hardware
// profile: one reference per feature, named after it, designating one of
// its options. The list is rebuilt when the profile, its features or the
// configuration mode change, keeping the choices of the features that stay.
class DeviceFeatureSelections : public hmi::param::ConfigList
{
    HMI_PARAM_TYPE(DeviceFeatureSelections, hmi::param::ConfigList)

public:
    // The features below a hardware profile.
    static const QString &featuresPath();

    // Without a configuration mode the list follows the profile only.
    DeviceFeatureSelections(hmi::param::Param *parent, const QString &name, HardwareProfileRef *profile,
                            hmi::param::Param *configurationMode);
    ~DeviceFeatureSelections() override;

    QString elementTypeName() const override { return typeName(); }
    // The profile's features; none while no profile is designated.
    QList<hmi::param::Param *> sourceNodes() const override;

private:
    QPointer<HardwareProfileRef> m_profile;
};
