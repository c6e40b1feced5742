/*
 * Resets one change flag of a view to false while a scoped parameter lock is held.
 */
#include "views/types/changeflaglowering.h"

#include "views/framework/hview.h"

#include "param/core/paramlocker.h"
#include "param/values/boolleaf.h"

void lowerChangeFlag(const HView &view, int flag)
{
    hmi::param::ParamLocker locker;
    static_cast<hmi::param::BoolLeaf *>(view.changeFlag(flag))->setValue(false);
}
