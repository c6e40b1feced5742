#pragma once

// The holder levels of a scan's computed record tables: the per-beam
// records with their ray paths, and the focal-law records made from them.
// The tables derive from them and compute the records.

#include "config/scan/beamrecord.h"       // held by value
#include "config/scan/lawrecord.h"        // held by value
#include "param/values/groupnodeholder.h" // the holder macro

HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeBeamRecords, BeamRecords)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeLawRecords, LawRecords)
