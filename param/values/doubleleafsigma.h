#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// A real-valued level without limits, shown with one decimal in percent.
// Built with ownTraits it owns a companion that presents its value to
// editors in a unit of its own choice (setUnit).
class DoubleLeafSigma : public hmi::param::TypedLeaf<double, DoubleLeafSigma>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1, Unit::Percent, 1e-9};

    DoubleLeafSigma(hmi::param::Param *parent, const QString &name, const double &initial = 0.0,
                    bool ownTraits = false);

    // Chooses the unit of the companion: plainly (26), in decibels (13), mm
    // (2) or in (8). Throws HException code 5 for any other code, and for
    // every code when the leaf has no companion; the unit then stays.
    bool setUnit(const int &code);

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};
