#pragma once

#include "param/core/computedparam.h" // base of the computed nodes
#include "param/core/typepath.h"

// A computed member of a scan whose rule is not part of the scan schema yet:
// it cannot be computed, so it stays dirty, shows the initial value of its
// class and passes validation as a dirty leaf does. Base is the computed
// leaf class of the member.
template <typename Base>
class ScanComputedMember : public Base
{
    HMI_PARAM_TYPE(ScanComputedMember, Base)

public:
    using Base::Base;

protected:
    bool recompute() override { return false; }
};

// A computed node of a scan that holds records its rule fills; until the
// rule is part of the schema it holds none, which is always up to date.
class ScanComputedNode : public hmi::param::ComputedParam
{
    HMI_PARAM_TYPE(ScanComputedNode, hmi::param::ComputedParam)

public:
    using ComputedParam::ComputedParam;
    ~ScanComputedNode() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override { return true; }
};
