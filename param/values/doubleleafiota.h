#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// A non-negative velocity in mm/µs with three decimals. Built with ownTraits
// it owns a companion that presents its value to editors in a unit of its
// own choice (setUnit).
class DoubleLeafIota : public hmi::param::TypedLeaf<double, DoubleLeafIota>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{0.0, std::numeric_limits<double>::max(), 3,
                                                             Unit::MillimetrePerMicrosecond, 1e-9};

    DoubleLeafIota(hmi::param::Param *parent, const QString &name, const double &initial = 0.0, bool ownTraits = false);

    // Chooses the unit of the companion: mm/µs (4), mm/s (5), in/µs (10),
    // in/s (11), per µs (21) or per s (22). Throws HException code 5 for any
    // other code, and for every code when the leaf has no companion; the
    // unit then stays.
    bool setUnit(const int &code);

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};
