#pragma once

#include "param/values/cursorleaf.h" // base class

// An integer member of a scan's small sub-groups: a signed index that
// reports its traits through a companion of its own.
class SubgroupIndexMember : public CursorLeaf
{
public:
    SubgroupIndexMember(hmi::param::Param *parent, const QString &name);
    ~SubgroupIndexMember() override;
};
