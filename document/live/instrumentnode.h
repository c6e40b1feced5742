#pragma once

class ConfigRoot;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The node of the hardware list that stands for a configuration's
// instrument: its key is the instrument object's key in the hardware layer's
// registry, and its kind tells an instrument that the link never configures
// or starts (the element made from a data file's recorded settings).
namespace InstrumentNode {

// Under the lock: the node that the configuration's inspection section
// designates; null when it designates none.
hmi::param::Param *designatedBy(ConfigRoot &config);
bool isPassive(const hmi::param::Param &node);

} // namespace InstrumentNode
