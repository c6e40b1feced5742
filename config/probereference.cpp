/*
 * Instantiates the typed parameter reference for ProbeConfig in this translation unit.
 */
#include "config/probereference.h"

template class hmi::param::TypedParamRef<ProbeConfig>;
