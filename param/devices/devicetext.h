#pragma once

#include "param/values/stringleaf.h" // base class

namespace hmi {
namespace param {

// A text of the hardware description that lists and snapshots create by
// type name; empty until read.
class DeviceText : public StringLeaf
{
    HMI_PARAM_TYPE(DeviceText, StringLeaf)

public:
    using StringLeaf::StringLeaf;

    QString elementTypeName() const override { return typeName(); }
};

} // namespace param
} // namespace hmi
