#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// A real-valued leaf without a lower limit, shown with one decimal in the
// logarithmic level unit.
class DoubleLeafPhi : public hmi::param::TypedLeaf<double, DoubleLeafPhi>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1, Unit::Decibel, 1e-9};

    using TypedLeaf::TypedLeaf;

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};
