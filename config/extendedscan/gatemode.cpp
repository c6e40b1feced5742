/*
 * Reads the gate's mode code from its source leaf, or gives -1 when there is no source.
 */
#include "config/extendedscan/gatemode.h"

#include "param/core/leaf.h"

namespace gatemode {

int modeOf(const hmi::param::Leaf *source)
{
    return source ? source->integerValue() : kNoMode;
}

} // namespace gatemode
