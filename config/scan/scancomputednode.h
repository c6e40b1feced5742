#pragma once

#include "param/core/computedparam.h" // base class
#include "param/core/typepath.h"

// A computed node of a scan that holds records its rule fills; the base of
// the scan's record tables, which override its compute.
class ScanComputedNode : public hmi::param::ComputedParam
{
    HMI_PARAM_TYPE(ScanComputedNode, hmi::param::ComputedParam)

public:
    using ComputedParam::ComputedParam;
    ~ScanComputedNode() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override { return true; }
};
