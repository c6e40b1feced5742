#pragma once

// The holder level of an element selection: the element records, the set
// of active element ids and the pair distance, as a TFM set-up holds them.
// Until a derived class computes it, each computation resets it to no
// element, no active id and distance 0.

#include "config/tfm/tfmelementset.h"     // held by value
#include "param/values/groupnodeholder.h" // the holder macro

HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeM, TfmElementSet)
