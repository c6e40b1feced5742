#include "param/catalogue/subgrouplengthmember.h"

#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"
#include "param/values/leafcompanion.h"

SubgroupLengthMember::SubgroupLengthMember(hmi::param::Param *parent, const QString &name)
    : ValueLeaf(parent, name, 0.0)
{
    hmi::param::ParamLocker locker;
    setTraits(
        new hmi::param::LeafCompanion<hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindO>>>(this));
}

SubgroupLengthMember::~SubgroupLengthMember() = default;
