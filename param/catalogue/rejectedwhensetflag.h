#pragma once

#include "param/catalogue/viewentryparents.h" // base class
#include "param/core/typepath.h"

namespace Parameter {

// A flag that a valid configuration never holds set: set, it is invalid,
// with a message that says so, whatever else holds.
class RejectedWhenSetFlag : public hmi::param::LeafParamAlt<hmi::param::FlagKind>
{
    HMI_PARAM_TYPE(RejectedWhenSetFlag, hmi::param::LeafParamAlt<hmi::param::FlagKind>)

public:
    using LeafParamAlt::LeafParamAlt;
    ~RejectedWhenSetFlag() override;

    QString elementTypeName() const override { return typeName(); }
    int preValidate(QString *message) override;
};

} // namespace Parameter
