#include "param/catalogue/subgroupindexmember.h"

#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"
#include "param/values/leafcompanion.h"

SubgroupIndexMember::SubgroupIndexMember(hmi::param::Param *parent, const QString &name)
    : CursorLeaf(parent, name, 0)
{
    hmi::param::ParamLocker locker;
    setTraits(new hmi::param::LeafCompanion<hmi::param::ComputedLeaf<CursorLeaf>>(this));
}

SubgroupIndexMember::~SubgroupIndexMember() = default;
