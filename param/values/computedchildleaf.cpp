#include "param/values/computedchildleaf.h"

#include "param/values/leafcompanion.h"

using hmi::param::LeafCompanion;
using hmi::param::ParamLocker;

ComputedChildLeaf::ComputedChildLeaf(hmi::param::Param *parent, const QString &name, bool ownTraits)
    : ComputedLeaf(parent, name)
{
    if (!ownTraits)
        return;
    ParamLocker locker;
    setTraits(new LeafCompanion<ComputedChildLeaf>(this));
    // The companion goes before the trigger, as members are stored in order.
    moveChildToEnd(trigger());
}
