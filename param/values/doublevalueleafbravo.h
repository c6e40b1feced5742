#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

namespace hmi {
namespace param {

// A real-valued leaf in microseconds with ten decimals and no lower limit.
// Built with ownTraits it owns a companion that presents its value to
// editors in a unit of its own choice (setUnit).
class DoubleValueLeafBravo : public TypedLeaf<double, DoubleValueLeafBravo>
{
public:
    static constexpr RealLeafConstants constants{std::numeric_limits<double>::lowest(),
                                                 std::numeric_limits<double>::max(), 10, Unit::Microsecond, 1e-9};

    DoubleValueLeafBravo(Param *parent, const QString &name, const double &initial = 0.0, bool ownTraits = false);

    // Chooses the unit of the companion: nanoseconds, microseconds or
    // seconds. Throws HException code 5 for any other code, and for
    // every code when the leaf has no companion; the unit then stays.
    bool setUnit(const int &code);

    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

} // namespace param
} // namespace hmi
