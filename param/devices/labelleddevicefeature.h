#pragma once

#include "param/devices/devicefeature.h" // base class
#include "param/values/stringleaf.h"     // members

namespace hmi {
namespace param {

// A device feature with a description for the user and the kind text of
// the hardware it belongs to.
class LabelledDeviceFeature : public DeviceFeature
{
    Q_OBJECT
    HMI_PARAM_TYPE(LabelledDeviceFeature, DeviceFeature)

public:
    LabelledDeviceFeature(Param *parent, const QString &name);
    ~LabelledDeviceFeature() override;

    QString elementTypeName() const override;

    StringLeaf &description() { return m_description; }
    StringLeaf &kindText() { return m_kindText; }

private:
    StringLeaf m_description;
    StringLeaf m_kindText;
};

} // namespace param
} // namespace hmi
