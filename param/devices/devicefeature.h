#pragma once

#include "param/core/paramlist.h"       // member
#include "param/values/boolvalueleaf.h" // members

namespace hmi {
namespace param {

// A feature of a device: two switches and the list of the options it
// offers. A configuration list whose sources are device features offers one
// element of options() per choice.
class DeviceFeature : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(DeviceFeature, Param)

public:
    DeviceFeature(Param *parent, const QString &name);
    ~DeviceFeature() override;

    QString elementTypeName() const override;

    BoolValueLeaf &active() { return m_active; }
    BoolValueLeaf &selectable() { return m_selectable; }
    ParamList *options() { return &m_options; }

private:
    BoolValueLeaf m_active;
    BoolValueLeaf m_selectable;
    ParamList m_options;
};

} // namespace param
} // namespace hmi
