#pragma once

#include "param/core/typedparamlist.h"   // base class
#include "param/devices/hardwareentry.h" // element class

namespace hmi {
namespace param {

// The hardware entries of a device record, one per object of the layer.
class HardwareEntryList : public TypedParamList<HardwareEntry>
{
    HMI_PARAM_TYPE(HardwareEntryList, TypedParamList<HardwareEntry>)

public:
    HardwareEntryList(Param *parent, const QString &name);

    // The first entry of the second kind, else the first entry; throws the
    // tree's exception (code 2) for an empty list.
    HardwareEntry *entryOfKindOne();
};

} // namespace param
} // namespace hmi
