#pragma once

#include "param/enums/enumchoiceleaf.h" // base class

namespace hmi {
namespace param {

// The kind of hardware an entry describes, one of three values; its text is
// the value's label, which is also its XML form.
class HardwareKindLeaf : public EnumChoiceLeaf<ThreeWayChoiceQ>
{
    HMI_PARAM_TYPE(HardwareKindLeaf, EnumLeaf<ThreeWayChoiceQ>)

public:
    using EnumChoiceLeaf::EnumChoiceLeaf;

protected:
    QString outOfRangeMessage(qint32 index) const override;
};

} // namespace param
} // namespace hmi
