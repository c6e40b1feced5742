#pragma once

#include "param/core/typedparamlist.h" // base class
#include "param/values/stringleaf.h"   // element class

namespace hmi {
namespace param {

// The folders of a device record, each a text entry named after its role.
class DeviceFolderList : public TypedParamList<StringLeaf>
{
    HMI_PARAM_TYPE(DeviceFolderList, TypedParamList<StringLeaf>)

public:
    DeviceFolderList(Param *parent, const QString &name);
};

} // namespace param
} // namespace hmi
