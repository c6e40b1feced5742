/*
 * Emits the one instantiation that the header's extern template declaration promises.
 */
#include "config/scan/scanreference.h"

template class hmi::param::TypedParamRef<KindTaggedNode>;
