#pragma once

#include "param/units/namedvaluelist.h"

// The texts that two text members of the part section offer, each entry
// named by its own text: the common calibration blocks, and the usual
// conditions of a part's surface. Built once.
namespace parttextchoices {

const hmi::param::NamedValueList &textChoicesA();
const hmi::param::NamedValueList &textChoicesB();

} // namespace parttextchoices
