#pragma once

#include "param/values/doublevalueleafdelta.h" // the frequency it computes
#include "param/values/linkablecomputedleaf.h" // base class

// The base of the computed frequencies of the view model: a computed leaf
// in hertz with a type path level of its own, under which the catalogue
// attaches its texts. What it computes is the derived class's business.
class ComputedDoubleEchoSubParam : public hmi::param::LinkableComputedLeaf<hmi::param::DoubleValueLeafDelta>
{
    HMI_PARAM_TYPE(ComputedDoubleEchoSubParam, hmi::param::LinkableComputedLeaf<hmi::param::DoubleValueLeafDelta>)

public:
    using LinkableComputedLeaf::LinkableComputedLeaf;
    ~ComputedDoubleEchoSubParam() override;
};
