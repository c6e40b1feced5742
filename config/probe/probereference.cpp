#include "config/probe/probereference.h"

template class hmi::param::TypedParamRef<ProbeConfig>;
