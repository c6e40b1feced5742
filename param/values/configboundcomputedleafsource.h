#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

class ParamRef;

// What a configuration-bound computed leaf needs of the structure it belongs
// to (a scan configuration): the structure decides which of its members
// these are. The members outlive the leaves built on them.
class ConfigBoundComputedLeafSource
{
public:
    // The probe reference below whose target every such leaf watches a path.
    virtual ParamRef *configBoundProbeReference() const = 0;
    // The two members every such leaf depends on, in this order.
    virtual Param *configBoundFirstInput() const = 0;
    virtual Param *configBoundSecondInput() const = 0;
    // The member that ConfigBoundComputedLeafB depends on as well.
    virtual Param *configBoundExtraInput() const = 0;

protected:
    ~ConfigBoundComputedLeafSource() = default;
};

} // namespace param
} // namespace hmi
