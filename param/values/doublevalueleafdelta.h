#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

namespace hmi {
namespace param {

// A real-valued leaf in hertz with two decimals and no lower limit. Built
// with ownTraits it owns a companion that presents its value to editors.
class DoubleValueLeafDelta : public TypedLeaf<double, DoubleValueLeafDelta>
{
public:
    static constexpr RealLeafConstants constants{std::numeric_limits<double>::lowest(),
                                                 std::numeric_limits<double>::max(), 2, Unit::Hertz, 1e-9};

    DoubleValueLeafDelta(Param *parent, const QString &name, const double &initial = 0.0, bool ownTraits = false);

    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

// Created by type name, the leaf comes with its companion.
template <typename T>
Param *createParam(Param *parent, const QString &name);
template <>
Param *createParam<DoubleValueLeafDelta>(Param *parent, const QString &name);

} // namespace param
} // namespace hmi
