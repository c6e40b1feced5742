#pragma once

#include "param/values/realvalueleaves.h" // the length leaf

// A length member of a scan's small sub-groups: a fractional value that
// reports its traits through a companion of its own.
class SubgroupLengthMember : public hmi::param::ValueLeaf<hmi::param::RealKindO>
{
public:
    SubgroupLengthMember(hmi::param::Param *parent, const QString &name);
    ~SubgroupLengthMember() override;
};
