#pragma once

#include "param/values/computeddoubleleafecho.h" // base class

// The base of the computed frequencies of the view model: a computed leaf
// in hertz with a type path level of its own, under which the catalogue
// attaches its texts. What it computes is the derived class's business.
class ComputedDoubleEchoSubParam : public ComputedDoubleLeafEcho
{
    HMI_PARAM_TYPE(ComputedDoubleEchoSubParam, ComputedDoubleLeafEcho)

public:
    using ComputedDoubleLeafEcho::ComputedDoubleLeafEcho;
    ~ComputedDoubleEchoSubParam() override;
};
