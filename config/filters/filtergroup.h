#pragma once

#include "param/core/typepath.h"
#include "param/devices/devicefeature.h" // base class

// A device feature whose options are the filters of one filter group of the
// acquisition hardware (FilterBand nodes); a scan chooses one of them.
class FilterGroup : public hmi::param::DeviceFeature
{
    Q_OBJECT
    HMI_PARAM_TYPE(FilterGroup, hmi::param::DeviceFeature)

public:
    using DeviceFeature::DeviceFeature;
    ~FilterGroup() override;

    QString elementTypeName() const override { return typeName(); }
};
