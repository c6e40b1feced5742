/*
 * Holds the probe's member classes as data: each row of one list macro gives a class name, its
 * parent and a run of QUILLON_ settings. No member class exists until QUILLON_PROBE_ENTRIES is
 * given another macro as X, which it applies to every row in turn, so declarations and definitions
 * made from the same rows stay in step. The aliases give the longer parent types a short name for
 * the rows, and the constants feed the defaults, minimums and steps of the length rows. Aliases
 * and constants are looked up where the list is expanded, so they must be visible there.
 */
#pragma once

// The member classes of a probe definition, one row each in name order:
// X(Name, Parent, members). The probe's header declares them inside its
// class, its source defines them.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/computedleafparam.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/flagsetparam.h"
#include "param/values/intvalueleafbravo.h"

using ProbeDelayParent = hmi::param::DoubleValueLeafBravo;
using ProbeElementLayoutParent = hmi::param::LeafParam<EightWayChoiceA>;
using ProbeElementFlagParent = hmi::param::ComputedLeafParam<FlagLeaf>;
using ProbeReferenceBlockParent = hmi::param::LeafParam<ThreeWayChoiceN>;
using ProbeWedgeSideParent = hmi::param::LeafParam<ThreeWayChoiceO>;

// Element sizes, pitches and offsets, in millimetres.
namespace probeentries {
// Has two roles: the default of both element sizes and the minimum of both pitches. Changing it
// moves all four rows, and a value above 0.6 would put the default primary pitch below its own
// minimum.
constexpr double kElementSize = 0.5;
// Serves as the step of the size, pitch and offset rows and also as the smallest element size, so
// a size can never be set to zero. The defaults are whole multiples of it: 0.5 is 50 steps, 0.6 is
// 60 and 0.3 is 30.
constexpr double kElementStep = 0.01;
constexpr double kElementPitchFirst = 0.6;
// Bound by the same minimum as the primary pitch; with the default size the gap here is 0.5.
constexpr double kElementPitchSecond = 1.0;
// Default on both axes; the offset rows accept values down to 0.0.
constexpr double kElementOffset = 0.3;
} // namespace probeentries

// Every line but the last must end in a backslash, and a // comment inside the list would swallow
// all the rows after it, because lines are joined before comments are removed. The settings of a
// row follow one another without commas, since a bare comma would start a fourth argument of X. A
// row without settings, such as ProbeContactFlag, keeps its trailing comma so that X still
// receives three arguments, the last one empty. No row here derives from another row, so their
// order does not matter for inheritance.
#define QUILLON_PROBE_ENTRIES(X) \
    X(ProbeLeadingFlag, FlagLeaf, QUILLON_DEFAULT(false)) \
    X(ProbeElementTotal, ComputedCountLeaf, QUILLON_LABEL("Elements") QUILLON_SECOND_LABEL("Element count") QUILLON_DESCRIPTION("Total number of elements of the probe") QUILLON_GROUP_LABEL("Elements")) \
    X(ProbeDelay, ProbeDelayParent, QUILLON_LABEL("Probe delay") QUILLON_SECOND_LABEL("Delay in the probe") QUILLON_DESCRIPTION("Time the sound spends in the probe") QUILLON_FLAGS(0x09) QUILLON_MAXIMUM(100.0)) \
    X(ProbeReferenceValue, DoublePhiParam, QUILLON_LABEL("Reference value") QUILLON_SECOND_LABEL("Value on the reference block") QUILLON_DESCRIPTION("Value measured on the reference block") QUILLON_DECIMALS(2) QUILLON_FLAGS(0x01) QUILLON_MAXIMUM(80.0) QUILLON_MINIMUM(-80.0)) \
    X(ProbeFirstElement, hmi::param::IntValueLeafBravo, QUILLON_LABEL("First element") QUILLON_SECOND_LABEL("First element used") QUILLON_DESCRIPTION("Number of the first element fired") QUILLON_GROUP_LABEL("Aperture") QUILLON_DEFAULT(0)) \
    X(ProbeSerialNumber, StringLeaf, QUILLON_LABEL("Serial number") QUILLON_SECOND_LABEL("Probe serial number") QUILLON_GROUP_LABEL("Identification")) \
    X(ProbeElementLayout, ProbeElementLayoutParent, QUILLON_LABEL("Layout") QUILLON_SECOND_LABEL("Element layout") QUILLON_DESCRIPTION("Arrangement of the probe's elements")) \
    X(ProbeElementFlag, ProbeElementFlagParent, QUILLON_FLAGS(0x01)) \
    X(ProbeElementMask, hmi::param::FlagSetParam, QUILLON_LABEL("Active elements") QUILLON_SECOND_LABEL("Elements in use")) \
    X(ProbeElementsFirstDimension, UnsignedLeaf, QUILLON_LABEL("Elements (primary)") QUILLON_SECOND_LABEL("Elements along the primary axis") QUILLON_DESCRIPTION("Number of elements along the primary axis") QUILLON_GROUP_LABEL("Elements") QUILLON_DEFAULT(32) QUILLON_MINIMUM(1) QUILLON_STEP(1)) \
    X(ProbeElementsSecondDimension, UnsignedLeaf, QUILLON_LABEL("Elements (secondary)") QUILLON_SECOND_LABEL("Elements along the secondary axis") QUILLON_DESCRIPTION("Number of elements along the secondary axis") QUILLON_GROUP_LABEL("Elements") QUILLON_DEFAULT(2) QUILLON_MAXIMUM(128)) \
    X(ProbeElementSizeFirst, LengthLeaf, QUILLON_LABEL("Element length") QUILLON_GROUP_LABEL("Element size") QUILLON_DEFAULT(probeentries::kElementSize) QUILLON_MINIMUM(probeentries::kElementStep) QUILLON_STEP(probeentries::kElementStep)) \
    X(ProbeElementSizeSecond, LengthLeaf, QUILLON_LABEL("Element width") QUILLON_SECOND_LABEL("Width of an element") QUILLON_DESCRIPTION("Size of an element along the secondary axis") QUILLON_GROUP_LABEL("Element size") QUILLON_DEFAULT(probeentries::kElementSize) QUILLON_MINIMUM(probeentries::kElementStep) QUILLON_STEP(probeentries::kElementStep)) \
    X(ProbeModel, StringLeaf, QUILLON_LABEL("Model") QUILLON_SECOND_LABEL("Probe model")) \
    X(ProbeElementPitchFirst, LengthLeaf, QUILLON_LABEL("Pitch (primary)") QUILLON_SECOND_LABEL("Primary pitch") QUILLON_DESCRIPTION("Distance between element centres along the primary axis") QUILLON_GROUP_LABEL("Element pitch") QUILLON_DEFAULT(probeentries::kElementPitchFirst) QUILLON_MINIMUM(probeentries::kElementSize) QUILLON_STEP(probeentries::kElementStep)) \
    X(ProbeElementPitchSecond, LengthLeaf, QUILLON_LABEL("Pitch (secondary)") QUILLON_SECOND_LABEL("Secondary pitch") QUILLON_DESCRIPTION("Distance between element centres along the secondary axis") QUILLON_GROUP_LABEL("Element pitch") QUILLON_DEFAULT(probeentries::kElementPitchSecond) QUILLON_MINIMUM(probeentries::kElementSize) QUILLON_STEP(probeentries::kElementStep)) \
    X(ProbeElementOffsetFirst, LengthLeaf, QUILLON_LABEL("Offset (primary)") QUILLON_SECOND_LABEL("Primary offset") QUILLON_DESCRIPTION("Offset of the first element along the primary axis") QUILLON_GROUP_LABEL("Element offset") QUILLON_DEFAULT(probeentries::kElementOffset) QUILLON_MINIMUM(0.0) QUILLON_STEP(probeentries::kElementStep)) \
    X(ProbeElementOffsetSecond, LengthLeaf, QUILLON_LABEL("Offset (secondary)") QUILLON_SECOND_LABEL("Secondary offset") QUILLON_DESCRIPTION("Offset of the first element along the secondary axis") QUILLON_GROUP_LABEL("Element offset") QUILLON_DEFAULT(probeentries::kElementOffset) QUILLON_MINIMUM(0.0) QUILLON_STEP(probeentries::kElementStep)) \
    X(ProbeContactFlag, FlagLeaf, ) \
    X(ProbeImmersion, FlagLeaf, QUILLON_LABEL("Immersion") QUILLON_SECOND_LABEL("Immersion probe") QUILLON_DESCRIPTION("The probe works in water")) \
    X(ProbeReferenceBlock, ProbeReferenceBlockParent, QUILLON_LABEL("Reference block") QUILLON_SECOND_LABEL("Block of the reference value") QUILLON_DESCRIPTION("Block on which the reference value was measured") QUILLON_FLAGS(0x01)) \
    X(ProbeSummary, ComputedTextLeaf, QUILLON_LABEL("Summary")) \
    X(ProbeManufacturer, StringLeaf, QUILLON_LABEL("Manufacturer") QUILLON_SECOND_LABEL("Probe manufacturer") QUILLON_GROUP_LABEL("Identification")) \
    X(ProbeWedgeSide, ProbeWedgeSideParent, ) \
    X(ProbeAperture, ComputedLengthLeaf, )
