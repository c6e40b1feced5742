#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// A non-negative real-valued leaf of bytes, shown as a whole number. Built
// with ownTraits it owns a companion that presents its value to editors.
class DoubleLeafTheta : public hmi::param::TypedLeaf<double, DoubleLeafTheta>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{0.0, std::numeric_limits<double>::max(), 0, Unit::Byte,
                                                             1e-9};

    DoubleLeafTheta(hmi::param::Param *parent, const QString &name, const double &initial = 0.0,
                    bool ownTraits = false);

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};
