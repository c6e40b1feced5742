#pragma once

#include "param/values/flagsetnode.h" // base class

namespace hmi {
namespace param {

// The parameter class over a flag set; the catalogue's classes of flag sets
// derive from it. Its node kind is that of value nodes that are not leaves.
class FlagSetParam : public FlagSetNode
{
    HMI_PARAM_TYPE(FlagSetParam, FlagSetNode)

public:
    static constexpr int FlagSetKind = 5;

    using FlagSetNode::FlagSetNode;

    int kind() const override;
};

} // namespace param
} // namespace hmi
