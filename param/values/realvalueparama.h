#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// A non-negative real-valued leaf shown as a whole number.
class RealValueParamA : public hmi::param::TypedLeaf<double, RealValueParamA>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{0.0, std::numeric_limits<double>::max(), 0,
                                                             Unit::Milliampere, 1e-9};

    using TypedLeaf::TypedLeaf;

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};
