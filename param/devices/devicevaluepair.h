#pragma once

#include "param/values/intvalueleafb.h"   // member
#include "param/values/realvalueleaves.h" // member

namespace hmi {
namespace param {

// One row of a table of device values: a physical quantity and the
// register setting that stands for it. Its value is the setting.
class DeviceValuePair : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(DeviceValuePair, Param)

public:
    // Keys closer than this are the same key.
    static constexpr double keyTolerance = 1e-6;

    DeviceValuePair(Param *parent, const QString &name);
    ~DeviceValuePair() override;

    QString elementTypeName() const override;
    QVariant variantValue() const override;

    ValueLeaf<RealKindN> &key() { return m_key; }
    IntValueLeafB &setting() { return m_setting; }

private:
    ValueLeaf<RealKindN> m_key;
    IntValueLeafB m_setting;
};

// The setting of the first pair of the list whose key is the given one; 0
// when no pair has it.
int valueForKey(Param *list, int key);

} // namespace param
} // namespace hmi
