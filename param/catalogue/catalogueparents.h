#pragma once

// The thin parameter classes over the value leaves on which catalogue rows
// build: each adds its own type name and type path level and nothing else,
// and the computed leaves that the catalogue names by their value leaf.

#include "param/catalogue/catalogueclass.h" // the thin classes
#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/computedleaf.h"
#include "param/values/cursorleaf.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafphi.h"
#include "param/values/doubleleafsigma.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/intvalueleaf.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"

#include "support/unitname.h"

#include <limits>

// A real value leaf of the part section: the surface temperature.
class DoubleLeafMu : public hmi::param::TypedLeaf<double, DoubleLeafMu>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 1, Unit::DegreeCelsius, 1e-9};

    using TypedLeaf::TypedLeaf;

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

QUILLON_THIN_PARAM(DoublePhiParam, DoubleLeafPhi)
QUILLON_THIN_PARAM(DoubleIotaParam, DoubleLeafIota)
QUILLON_THIN_PARAM(DoubleKappaParam, DoubleLeafKappa)
QUILLON_THIN_PARAM(DoubleMuParam, DoubleLeafMu)
QUILLON_THIN_PARAM(DoubleSigmaParam, DoubleLeafSigma)
QUILLON_THIN_PARAM(DoubleBravoParam, hmi::param::DoubleValueLeafAlpha)
QUILLON_THIN_PARAM(LinkableDoubleDeltaParam, hmi::param::DoubleValueLeafCharlie)
QUILLON_THIN_PARAM(DoubleUpsilonParam, hmi::param::ValueLeaf<hmi::param::RealKindS>)
QUILLON_THIN_PARAM(CursorLeafParam, CursorLeaf)
// An angle of the part and inspection settings.
QUILLON_THIN_PARAM(DoublePsiParam, hmi::param::ValueLeaf<hmi::param::RealKindK>)

// The second unsigned kind.
QUILLON_THIN_PARAM(UIntKindBParamAlt, hmi::param::IntValueLeafBravo)

// The computed leaves named by their value leaf.
using ComputedDoubleLeafBravo = hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafAlpha>;
using ComputedDoubleLeafCharlie = hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafBravo>;
using ComputedDoubleLeafTheta = hmi::param::ComputedLeaf<DoubleLeafTheta>;
using ComputedDoubleLeafIota = hmi::param::ComputedLeaf<DoubleLeafIota>;
using ComputedLengthLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindO>>;
using ComputedSignedLengthLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>;
using ComputedAngleLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindK>>;
using ComputedCountLeaf = hmi::param::ComputedLeaf<hmi::param::IntValueLeaf>;
using ComputedFlagLeaf = hmi::param::ComputedLeaf<hmi::param::BoolValueLeaf>;
using ComputedTextLeaf = hmi::param::ComputedLeaf<StringLeaf>;
using LengthLeaf = hmi::param::ValueLeaf<hmi::param::RealKindO>;
// A double over the whole range without unit.
using PlainDoubleLeaf = hmi::param::ValueLeaf<hmi::param::RealKindN>;
using PercentLeaf = hmi::param::ValueLeaf<hmi::param::RealKindP>;
using FlagLeaf = hmi::param::BoolValueLeaf;
using UnsignedLeaf = hmi::param::IntValueLeaf;

// A signed computed length of the extended scan configuration.
QUILLON_THIN_PARAM(ComputedDoubleUpsilonParam, ComputedSignedLengthLeaf)

