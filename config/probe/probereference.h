#pragma once

#include "config/registeredtypes.h" // ProbeConfig

#include "param/catalogue/typedparamref.h"

// A reference to a probe of the file's probe list, handed out as the probe
// element base; the references of scans and views to their probes are of
// this class or derive from it.
using ProbeReference = hmi::param::TypedParamRef<ProbeConfig>;

// Built once, in the probe reference's own unit.
extern template class hmi::param::TypedParamRef<ProbeConfig>;
