/*
 * Turns one macro table into a family of display parameter classes, each deriving from
 * UnitDisplayParam with itself as the first template argument. The table is expanded twice here,
 * first to declare the base instantiations extern and then to define the classes, and once more in
 * the source that instantiates the bases. Each class hands its row's last two columns back as the
 * static members lowerSentinel and watchInputs, so the conversion kind stays free of them. A row
 * added to the table reaches all three expansions without further edits.
 */
#pragma once

// The parameters that show a stored parameter in display units, one row
// each: X(class, source class, conversion kind, lower sentinel, watch).
// The source class is the leaf class the parameter computes (so it has the
// source's member set), the kind converts (displayconversions.h,
// axisdisplay.h, selectableunitdisplay.h), a real source's minimum equal to
// the lower sentinel stands for no limit and passes unconverted (unused by
// other values), and watch(node) makes the parameter observe what its kind
// reads besides the source. The point of a frame has a file of its own.

#include "param/units/axisdisplay.h"
#include "param/units/displayconversions.h"
#include "param/units/selectableunitdisplay.h"
#include "param/units/unitdisplayparam.h"
#include "param/units/unitsystem.h"
#include "param/values/cursorleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafsigma.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"

#include <limits>

namespace hmi {
namespace param {

// This is lowest(), about -1.8e308, and not min(), which for a double is the smallest positive
// normal number. An ordinary source minimum such as -50 or 0 does not equal it and so is converted
// like the value.
constexpr double kNoLowerSentinel = std::numeric_limits<double>::lowest();
// The parameter watches nothing but its source.
inline void watchNoInputs(Param *)
{
}

} // namespace param
} // namespace hmi

// The rows expand at global scope, so names from hmi::param are written in full, and a source
// without that prefix is a global class. A source or kind must not contain a comma outside
// parentheses, because the preprocessor would split it into two arguments. The sentinel matters
// even between rows of one kind: UnitSystemDisplayParamAG and UnitSystemDisplayParamAH both use
// LengthDisplay, but a source minimum of 0 passes unconverted in the first and is converted in the
// second. A kind that reads the unit system needs a watch function covering it, or the shown value
// stays stale when the preference changes.
#define QUILLON_UNIT_DISPLAY_PARAMS(X)                                                                                 \
    X(OneBasedIntDisplayParam, CursorLeaf, hmi::param::IndexDisplay, hmi::param::kNoLowerSentinel,                     \
      hmi::param::watchNoInputs)                                                                                       \
    X(AxisModeDisplayParamAG, hmi::param::DoubleValueLeafAlpha, hmi::param::AxisPositionDisplay, 0.0,                  \
      hmi::param::watchUnitSystemAndTwoSiblings)                                                                       \
    X(ReciprocalUnitDisplayParamAG, DoubleLeafKappa, hmi::param::DecibelPerLengthDisplay,                              \
      hmi::param::kNoLowerSentinel, hmi::param::watchUnitSystem)                                                       \
    X(ReciprocalUnitDisplayParamAH, DoubleLeafLambda, hmi::param::PerLengthDisplayA, hmi::param::kNoLowerSentinel,     \
      hmi::param::watchUnitSystem)                                                                                     \
    X(LogarithmicDisplayParam, DoubleLeafSigma, hmi::param::LevelDisplay, hmi::param::kNoLowerSentinel,                \
      hmi::param::watchUnitSystemAndSiblingPair)                                                                       \
    X(ReciprocalUnitDisplayParamAI, hmi::param::ValueLeaf<hmi::param::RealKindF>, hmi::param::PerLengthDisplayB,       \
      hmi::param::kNoLowerSentinel, hmi::param::watchUnitSystem)                                                       \
    X(AxisModeDisplayParamAH, DoubleLeafTau, hmi::param::AxisRateDisplay, hmi::param::kNoLowerSentinel,                \
      hmi::param::watchUnitSystemAndTwoSiblings)                                                                       \
    X(ThirdFactorDisplayParam, hmi::param::ValueLeaf<hmi::param::RealKindI>, hmi::param::Pair39Display, 0.0,           \
      hmi::param::watchUnitSystem)                                                                                     \
    X(PlainDisplayParamAG, hmi::param::ValueLeaf<hmi::param::RealKindK>, hmi::param::IdentityDisplay,                  \
      hmi::param::kNoLowerSentinel, hmi::param::watchNoInputs)                                                         \
    X(OneBasedUIntDisplayParam, hmi::param::IntValueLeafBravo, hmi::param::UnsignedIndexDisplay,                       \
      hmi::param::kNoLowerSentinel, hmi::param::watchNoInputs)                                                         \
    X(StoredUnitDisplayParam, hmi::param::DoubleValueLeafBravo, hmi::param::TimeDisplay, hmi::param::kNoLowerSentinel, \
      hmi::param::watchNoInputs)                                                                                       \
    X(UnitSystemDisplayParamAG, hmi::param::ValueLeaf<hmi::param::RealKindO>, hmi::param::LengthDisplay, 0.0,          \
      hmi::param::watchUnitSystem)                                                                                     \
    X(CodeTableDisplayParam, DoubleLeafTheta, hmi::param::DataSizeDisplay, 0.0, hmi::param::watchNoInputs)             \
    X(LocalTimeDisplayParam, DateTimeLeaf, hmi::param::DateTimeDisplay, hmi::param::kNoLowerSentinel,                  \
      hmi::param::watchNoInputs)                                                                                       \
    X(UnitSystemDisplayParamAH, hmi::param::ValueLeaf<hmi::param::RealKindS>, hmi::param::LengthDisplay,               \
      hmi::param::kNoLowerSentinel, hmi::param::watchUnitSystem)                                                       \
    X(CompoundUnitDisplayParam, DoubleLeafIota, hmi::param::VelocityDisplay, 0.0, hmi::param::watchUnitSystem)         \
    X(PlainDisplayParamAH, hmi::param::DoubleValueLeafCharlie, hmi::param::IdentityDisplay,                            \
      hmi::param::kNoLowerSentinel, hmi::param::watchNoInputs)                                                         \
    X(UnitCodeDisplayParam, hmi::param::DoubleValueLeafDelta, hmi::param::FrequencyDisplay,                            \
      hmi::param::kNoLowerSentinel, hmi::param::watchNoInputs)

// The row UnitCodeDisplayParam, for example, becomes a class with lowerSentinel equal to
// kNoLowerSentinel and a watchInputs that calls watchNoInputs(node). The sentinel has to be a
// constant expression, as it initialises a constexpr member. The leaf passed to watchInputs is
// dropped, since the table's watch functions take the node alone. HMI_PARAM_TYPE receives
// ComputedLeaf<Source>, not the direct base. The class is incomplete while its base is
// instantiated, so the base can use these statics only in places instantiated later, such as
// member function bodies. The constructors are inherited unchanged.
#define QUILLON_DECLARE_UNIT_DISPLAY_PARAM(Name, Source, Kind, lowest, watch)                                          \
    class Name : public hmi::param::UnitDisplayParam<Name, Source, Kind>                                               \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, hmi::param::ComputedLeaf<Source>)                                                         \
                                                                                                                       \
    public:                                                                                                            \
        static constexpr double lowerSentinel = lowest;                                                                \
        static void watchInputs(hmi::param::Param *node, hmi::param::Leaf *) { watch(node); }                          \
                                                                                                                       \
        using UnitDisplayParam::UnitDisplayParam;                                                                      \
    };

// The members are made once, by the table's source.
#define QUILLON_EXTERN_UNIT_DISPLAY_PARAM(Name, Source, Kind, lowest, watch)                                           \
    class Name;                                                                                                        \
    extern template class hmi::param::UnitDisplayParam<Name, Source, Kind>;

// The extern pass comes first, so that the instantiation declarations are in force before any
// class derives from its base or uses its members. It forward-declares Name because the base takes
// it as a template argument. Both macros end in their own semicolon, so the expansions take none.
QUILLON_UNIT_DISPLAY_PARAMS(QUILLON_EXTERN_UNIT_DISPLAY_PARAM)
QUILLON_UNIT_DISPLAY_PARAMS(QUILLON_DECLARE_UNIT_DISPLAY_PARAM)

#undef QUILLON_EXTERN_UNIT_DISPLAY_PARAM
#undef QUILLON_DECLARE_UNIT_DISPLAY_PARAM
