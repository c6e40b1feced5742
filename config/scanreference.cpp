/*
 * Explicitly instantiates the typed reference to scan elements, so its members are compiled here.
 */
#include "config/scanreference.h"

template class hmi::param::TypedParamRef<KindTaggedNode>;
