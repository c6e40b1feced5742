#pragma once

#include "param/values/doublevalueleafdelta.h" // the frequency it computes
#include "param/values/linkablecomputedleaf.h" // base class

// The computed frequencies of the scans, the probes and the preferences: a
// computed leaf in hertz whose type path level stands beside that of the
// plain computed leaf over the same value leaf, so that catalogue classes of
// either kind stay apart. What it computes is the derived class's business.
class ComputedDoubleLeafEcho : public hmi::param::LinkableComputedLeaf<hmi::param::DoubleValueLeafDelta>
{
    HMI_PARAM_TYPE(ComputedDoubleLeafEcho, hmi::param::DoubleValueLeafDelta)

public:
    using LinkableComputedLeaf::LinkableComputedLeaf;
    ~ComputedDoubleLeafEcho() override;
};
