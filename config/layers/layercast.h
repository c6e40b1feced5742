#pragma once

class LayerProperties;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The node as a layer structure, or null: dynamic_cast's answer, asked once
// per dynamic type. A failed cast walks the whole class graph of the node's
// type, comparing type names across the libraries, and the walks from a
// point's readings up to their layer meet the same few types at every
// placement. What the cast answers depends on the type alone, also while an
// object is being built or destroyed, when typeid names the class whose
// constructor or destructor runs.
class LayerCast
{
public:
    static LayerProperties *of(const hmi::param::Param *node);
};
