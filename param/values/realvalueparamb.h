#pragma once

#include "param/values/realvalueparama.h" // shares its tolerance
#include "param/values/typedleaf.h"       // base class

#include <limits>

// A real-valued leaf without a lower limit, shown with two decimals in
// decibels per microsecond.
class RealValueParamB : public hmi::param::TypedLeaf<double, RealValueParamB>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2, Unit::DecibelPerMicrosecond,
        RealValueParamA::constants.tolerance};

    using TypedLeaf::TypedLeaf;

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};
