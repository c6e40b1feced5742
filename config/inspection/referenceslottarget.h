#pragma once

#include "param/core/paramref.h" // base class
#include "param/core/typepath.h"

// What a reference slot designates: an entry of the file's second list by
// name, kept even while the list has no such entry. Outside a file there
// is no list, and a name is not taken.
class ReferenceSlotTarget : public hmi::param::ParamRef
{
    HMI_PARAM_TYPE(ReferenceSlotTarget, hmi::param::ParamRef)

public:
    ReferenceSlotTarget(hmi::param::Param *parent, const QString &name, hmi::param::Param *container);
    ~ReferenceSlotTarget() override;

    bool setValue(const QString &value) override;
};
