#pragma once

#include "param/devices/hardwarevaluelist.h" // member
#include "param/values/realvalueleaves.h"    // members

namespace hmi {
namespace param {

// The voltage curve of a channel group: its shape and the curves that apply
// to settings. Construct it inside a HardwareEntryGroup, under the lock.
class HardwareValueGroup : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(HardwareValueGroup, Param)

public:
    HardwareValueGroup(Param *parent, const QString &name);
    ~HardwareValueGroup() override;

    ValueLeaf<RealKindT> &base() { return m_base; }
    ValueLeaf<RealKindV> &exponent() { return m_exponent; }
    ValueLeaf<RealKindT> &maximum() { return m_maximum; }
    ValueLeaf<RealKindG> &step() { return m_step; }
    ValueLeaf<RealKindV> &resolution() { return m_resolution; }
    HardwareValueList &curves() { return m_curves; }

private:
    ValueLeaf<RealKindT> m_base;
    ValueLeaf<RealKindV> m_exponent;
    ValueLeaf<RealKindT> m_maximum;
    ValueLeaf<RealKindG> m_step;
    ValueLeaf<RealKindV> m_resolution;
    HardwareValueList m_curves;
};

} // namespace param
} // namespace hmi
