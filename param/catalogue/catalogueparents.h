#pragma once

// The thin parameter classes over the value leaves on which catalogue rows
// build: each adds its own type name and type path level and nothing else,
// and the computed leaves that the catalogue names by their value leaf.

#include "param/catalogue/catalogueclass.h" // the thin classes
#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/computeddoubleleafecho.h"
#include "param/values/computedleaf.h"
#include "param/values/cursorleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafphi.h"
#include "param/values/doubleleafsigma.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/intvalueleaf.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/linkablecomputedleaf.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"
#include "param/values/unitsystemconversion.h"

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
QUILLON_THIN_PARAM(DoubleLambdaParam, DoubleLeafLambda)
QUILLON_THIN_PARAM(DoubleTauParam, DoubleLeafTau)
QUILLON_THIN_PARAM(DoubleMuParam, DoubleLeafMu)
QUILLON_THIN_PARAM(DoubleSigmaParam, DoubleLeafSigma)
QUILLON_THIN_PARAM(DoubleBravoParam, hmi::param::DoubleValueLeafAlpha)
QUILLON_THIN_PARAM(LinkableDoubleDeltaParam, hmi::param::DoubleValueLeafCharlie)
QUILLON_THIN_PARAM(DoubleUpsilonParam, hmi::param::ValueLeaf<hmi::param::RealKindS>)
QUILLON_THIN_PARAM(CursorLeafParam, CursorLeaf)
// The date of a file and of its data record.
QUILLON_THIN_PARAM(DateTimeParam, DateTimeLeaf)
// An angle of the part and inspection settings.
QUILLON_THIN_PARAM(DoublePsiParam, hmi::param::ValueLeaf<hmi::param::RealKindK>)

// The second unsigned kind.
QUILLON_THIN_PARAM(UIntKindBParamAlt, hmi::param::IntValueLeafBravo)

// The computed leaves named by their value leaf. Those built with
// (parent, name, linked) own a companion when linked; the companion classes
// are named after what they present.
using ComputedDoubleLeafBravo = hmi::param::LinkableComputedLeaf<hmi::param::DoubleValueLeafAlpha>;
using ComputedDoubleLeafCharlie = hmi::param::LinkableComputedLeaf<hmi::param::DoubleValueLeafBravo>;
using ComputedDoubleLeafTheta = hmi::param::LinkableComputedLeaf<DoubleLeafTheta>;
using ComputedDoubleThetaParam = ComputedDoubleLeafTheta::Companion;
using ComputedDoubleLeafIota = hmi::param::LinkableComputedLeaf<DoubleLeafIota>;
using ComputedDoubleIotaParam = ComputedDoubleLeafIota::Companion;
// A length whose companion shows it in mm or in by the unit system.
using ComputedDoubleLeafAlpha =
    hmi::param::LinkableComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindO>, hmi::param::LengthUnitConversion>;
// A signed length whose companion shows it in mm or in by the unit system,
// in mm where the tree keeps no preferences.
using ComputedDoubleLeafUpsilon = hmi::param::LinkableComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>,
                                                                   hmi::param::KeptLengthUnitConversion>;
// The signed computed int of the TFM settings, the scan structures and the cursors.
QUILLON_THIN_PARAM(CursorParam, hmi::param::LinkableComputedLeaf<CursorLeaf>)
using CursorParamCompanion = hmi::param::LinkableComputedLeaf<CursorLeaf>::Companion;
using ComputedLengthLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindO>>;
using ComputedSignedLengthLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>;
using ComputedAngleLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindK>>;
using ComputedCountLeaf = hmi::param::ComputedLeaf<hmi::param::IntValueLeaf>;
using ComputedFlagLeaf = hmi::param::ComputedLeaf<hmi::param::BoolValueLeaf>;
using ComputedTextLeaf = hmi::param::ComputedLeaf<StringLeaf>;
using LengthLeaf = hmi::param::ValueLeaf<hmi::param::RealKindO>;
// A double over the whole range without unit.
using PlainDoubleLeaf = hmi::param::ValueLeaf<hmi::param::RealKindN>;
QUILLON_THIN_PARAM(PlainParamChildSigma, PlainDoubleLeaf)
using PercentLeaf = hmi::param::ValueLeaf<hmi::param::RealKindP>;
using FlagLeaf = hmi::param::BoolValueLeaf;
using UnsignedLeaf = hmi::param::IntValueLeaf;

// A signed computed length of the extended scan configuration.
QUILLON_THIN_PARAM(ComputedDoubleUpsilonParam, ComputedSignedLengthLeaf)

// The companions of the part section's and the preferences' attenuation
// leaves: the value as stored, or in dB/mm or dB/in by the unit system.
using KappaDerivedLeaf = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<DoubleLeafKappa>>;
using KappaDisplayLeaf =
    hmi::param::LeafCompanion<hmi::param::ComputedLeaf<DoubleLeafKappa>, hmi::param::PerLengthUnitConversion>;
