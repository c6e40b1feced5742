#pragma once

#include "param/values/flagsetparam.h" // base class

namespace Parameter {

// The set of a probe's active elements, one flag per element; a probe
// without an active element is not valid.
class ActiveElements : public hmi::param::FlagSetParam
{
    HMI_PARAM_TYPE(ActiveElements, hmi::param::FlagSetParam)

public:
    using FlagSetParam::FlagSetParam;

    // Invalid when no flag is set; a wanted message gets the reason appended.
    int preValidate(QString *message) override;
};

} // namespace Parameter
