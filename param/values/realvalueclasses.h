#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// The real-valued leaf classes that differ only in their constants, each a
// row X(class, minimum, maximum, decimals, unit code, tolerance). They start
// at 0.0 unless built with another value; none offers values to choose.
// Classes with a unit of their own to choose have a file of their own.
#define QUILLON_REAL_VALUE_CLASSES(X)                                                                                  \
    X(DoubleLeafKappa, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1,                   \
      Unit::DecibelPerMillimetre, 1e-9)                                                                                \
    X(DoubleLeafLambda, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 10,                 \
      Unit::StepsPerMillimetre, 1e-9)                                                                                  \
    X(DoubleLeafTau, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1,                     \
      Unit::DecibelPerMillimetre, 1e-9)

// Those of the hmi::param namespace.
#define QUILLON_PARAM_REAL_VALUE_CLASSES(X)                                                                            \
    X(DoubleValueLeafAlpha, 0.0, std::numeric_limits<double>::max(), 2, Unit::Millimetre, 1e-9)                        \
    X(DoubleValueLeafCharlie, -200.0, 200.0, 1, Unit::Percent, 1e-9)

#define QUILLON_DECLARE_REAL_VALUE_CLASS(Name, lowest, highest, places, unitNumber, epsilon)                           \
    class Name : public hmi::param::TypedLeaf<double, Name>                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr hmi::param::RealLeafConstants constants{lowest, highest, places, unitNumber, epsilon};        \
                                                                                                                       \
        using TypedLeaf::TypedLeaf;                                                                                    \
                                                                                                                       \
        static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }         \
        using TypedLeaf::allowedValues;                                                                                \
    };

QUILLON_REAL_VALUE_CLASSES(QUILLON_DECLARE_REAL_VALUE_CLASS)

namespace hmi {
namespace param {
QUILLON_PARAM_REAL_VALUE_CLASSES(QUILLON_DECLARE_REAL_VALUE_CLASS)
} // namespace param
} // namespace hmi

#undef QUILLON_DECLARE_REAL_VALUE_CLASS
