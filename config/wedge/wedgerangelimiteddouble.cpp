/*
 * Gives the range value's upper limit under the parameter lock, falling to 0.0 while the value is
 * disabled.
 */
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(WedgeParams, WedgeRangeLimitedDouble, DoublePsiParam, )

double WedgeParams::WedgeRangeLimitedDouble::maximum() const
{
    hmi::param::ParamLocker locker;
    return isEnabled() ? WedgeParams::minimumVelocity : 0.0;
}
