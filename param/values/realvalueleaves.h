#pragma once

#include "param/values/typedleaf.h" // base class
#include "param/values/valueleaf.h" // the ValueLeaf template

#include <limits>

namespace hmi {
namespace param {

struct RealKindA;
struct RealKindF;
struct RealKindG;
struct RealKindI;
struct RealKindK;
struct RealKindM;
struct RealKindN;
struct RealKindO;
struct RealKindP;
struct RealKindS;
struct RealKindT;
struct RealKindU;
struct RealKindV;

// The general-purpose real-valued leaves, which differ only in their
// constants: X(kind, minimum, maximum, decimals, unit code, tolerance). They
// start at 0.0 unless built with another value; none offers values to choose.
#define HMI_PARAM_REAL_VALUE_LEAVES(X)                                                                                 \
    X(RealKindA, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1, Unit::DegreeCelsius,    \
      1e-9)                                                                                                            \
    X(RealKindF, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 10,                        \
      Unit::PointsPerMillimetre, 1e-9)                                                                                 \
    X(RealKindG, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1, Unit::Volt, 1e-9)       \
    X(RealKindI, 0.0, std::numeric_limits<double>::max(), 2, Unit::SquareMillimetre, 1e-9)                             \
    X(RealKindK, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2, Unit::DegreeSign, 1e-9) \
    X(RealKindM, 0.0, std::numeric_limits<double>::max(), 3, Unit::Ampere, 1e-9)                                       \
    X(RealKindN, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 10, Unit::None, 1e-9)      \
    X(RealKindO, 0.0, std::numeric_limits<double>::max(), 2, Unit::Millimetre, 1e-9)                                   \
    X(RealKindP, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1, Unit::Percent, 1e-9)    \
    X(RealKindS, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2, Unit::Millimetre, 1e-9) \
    X(RealKindT, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2, Unit::None, 1e-9)       \
    X(RealKindU, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2, Unit::None, 1e-9)       \
    X(RealKindV, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2, Unit::None, 1e-9)

#define HMI_PARAM_DECLARE_REAL_VALUE_LEAF(Kind, lowest, highest, places, unitNumber, epsilon)                          \
    template <>                                                                                                        \
    class ValueLeaf<Kind> : public TypedLeaf<double, ValueLeaf<Kind>>                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr RealLeafConstants constants{lowest, highest, places, unitNumber, epsilon};                    \
                                                                                                                       \
        using TypedLeaf::TypedLeaf;                                                                                    \
                                                                                                                       \
        /* The class's named values: none, made once. */                                                               \
        static const NamedValueList &emptyAttributes()                                                                 \
        {                                                                                                              \
            static const NamedValueList attributes = emptyNamedValueList();                                            \
            return attributes;                                                                                         \
        }                                                                                                              \
        static const NamedValueList &allowedValues() { return emptyAttributes(); }                                     \
        using TypedLeaf::allowedValues;                                                                                \
    };

HMI_PARAM_REAL_VALUE_LEAVES(HMI_PARAM_DECLARE_REAL_VALUE_LEAF)

#undef HMI_PARAM_DECLARE_REAL_VALUE_LEAF

} // namespace param
} // namespace hmi
