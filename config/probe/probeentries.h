#pragma once

// The member classes of a probe, one row each: X(Name, Parent, members). The
// probe's header declares them inside its class, its source defines them;
// the probe builds them in the order of its own table, not of this one.

#include "config/probe/probeidentityleaves.h"
#include "config/probe/probememberleaves.h"
#include "config/probe/probepulseleaves.h"

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/computedleafparamext.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/flagsetparam.h"
#include "param/values/grandparentwatcher.h"
#include "param/values/intvalueleafbravo.h"

// The defaults of a probe, in the stored units (mm, Hz, µs), kept here so
// that the probe, its variants and the tests share them.
namespace probeentries {
constexpr double kElementSize = 0.5;
constexpr double kElementStep = 0.01;
constexpr double kElementSecondSize = 10.0;
constexpr double kConventionalElementSize = 6.35;
constexpr double kElementPitchFirst = 0.6;
constexpr double kElementOffset = 0.3;
// A new probe's frequency, which is also the reset default of a
// phased-array probe; a conventional probe resets to its own.
constexpr double kFrequency = 5.0e6;
constexpr double kConventionalFrequency = 2.25e6;
} // namespace probeentries

using ProbeDualElementParent = KindBound<FlagLeaf, probemembers::Enabling::ConventionalOnly>;
using ProbeModeParent = KindBound<hmi::param::LeafParam<ThreeWayChoiceO>, probemembers::Enabling::ConventionalOnly>;
using ProbeExtendedApertureParent = KindBound<FlagLeaf, probemembers::Enabling::PhasedArrayOnly>;
using ProbeLayoutParent = KindBound<hmi::param::LeafParam<EightWayChoiceA>, probemembers::Enabling::PhasedArrayOnly>;
using ProbeNearFieldParent = ReadOnlyBound<LengthLeaf, probemembers::Enabling::ConventionalOnly>;
using ProbePulseTypeParent = ProbePulseTypeLeaf;
using ProbeFrequencyParent = ProbeFrequencyLeaf;
using ProbeElementFlagParent = hmi::param::ComputedLeafParamExt<FlagLeaf>;

#define QUILLON_PROBE_ENTRIES(X)                                                                                       \
    X(ReadOnly, ProbeReadOnlyLeaf,                                                                                     \
      QUILLON_LABEL("Read only") QUILLON_SECOND_LABEL("Probe from the database") QUILLON_DEFAULT(false))               \
    X(Index, hmi::param::GrandparentWatcher, )                                                                         \
    X(Type, ProbeKindLeaf, QUILLON_LABEL("Type") QUILLON_SECOND_LABEL("Probe type"))                                   \
    X(DualElement, ProbeDualElementParent, QUILLON_LABEL("Dual element") QUILLON_SECOND_LABEL("Dual-element probe"))   \
    X(Mode, ProbeModeParent, QUILLON_LABEL("Mode") QUILLON_SECOND_LABEL("Probe mode"))                                 \
    X(UserType, UserTypeLeaf, QUILLON_LABEL("Probe type") QUILLON_SECOND_LABEL("Type of probe chosen"))                \
    X(Manufacturer, ReadOnlyBound<StringLeaf>,                                                                         \
      QUILLON_LABEL("Manufacturer") QUILLON_SECOND_LABEL("Probe manufacturer") QUILLON_GROUP_LABEL("Identification"))  \
    X(Frequency, ProbeFrequencyParent,                                                                                 \
      QUILLON_LABEL("Frequency") QUILLON_SECOND_LABEL("Probe frequency")                                               \
          QUILLON_DESCRIPTION("Centre frequency of the probe") QUILLON_MINIMUM(1.0e5) QUILLON_MAXIMUM(5.0e7))          \
    X(ExtendedAperture, ProbeExtendedApertureParent,                                                                   \
      QUILLON_LABEL("Extended aperture") QUILLON_SECOND_LABEL("Elements up to 4096"))                                  \
    X(Model, ReadOnlyBound<StringLeaf>, QUILLON_LABEL("Model") QUILLON_SECOND_LABEL("Probe model"))                    \
    X(Serial, StringLeaf,                                                                                              \
      QUILLON_LABEL("Serial number") QUILLON_SECOND_LABEL("Probe serial number")                                       \
          QUILLON_GROUP_LABEL("Identification"))                                                                       \
    X(CatalogueReference, StringLeaf,                                                                                  \
      QUILLON_LABEL("Catalogue reference") QUILLON_SECOND_LABEL("Reference in the maker's catalogue")                  \
          QUILLON_GROUP_LABEL("Identification"))                                                                       \
    X(PulseType, ProbePulseTypeParent, QUILLON_LABEL("Pulse type") QUILLON_SECOND_LABEL("Shape of the pulse"))         \
    X(PulseWidth, ProbePulseWidthLeaf,                                                                                 \
      QUILLON_LABEL("Pulse width") QUILLON_SECOND_LABEL("Width of the pulse")                                          \
          QUILLON_DESCRIPTION("Duration of the excitation pulse") QUILLON_FLAGS(EditableInModeOne | EditorBinding)     \
              QUILLON_MINIMUM(0.0))                                                                                    \
    X(ElementSizeDim1, ElementGeometryLeaf,                                                                            \
      QUILLON_LABEL("Element length") QUILLON_SECOND_LABEL("Length of an element")                                     \
          QUILLON_DESCRIPTION("Size of an element along the array") QUILLON_GROUP_LABEL("Element size")                \
              QUILLON_MINIMUM(probeentries::kElementStep) QUILLON_STEP(probeentries::kElementStep))                    \
    X(ElementSizeDim2, ElementGeometryLeaf,                                                                            \
      QUILLON_LABEL("Element width") QUILLON_SECOND_LABEL("Width of an element")                                       \
          QUILLON_DESCRIPTION("Size of an element across the array") QUILLON_GROUP_LABEL("Element size")               \
              QUILLON_MINIMUM(probeentries::kElementStep) QUILLON_STEP(probeentries::kElementStep))                    \
    X(ElementOffsetDim1, ElementGeometryLeaf,                                                                          \
      QUILLON_LABEL("Offset (along)") QUILLON_SECOND_LABEL("Offset along the array")                                   \
          QUILLON_DESCRIPTION("Margin of the array beyond its first and last element")                                 \
              QUILLON_GROUP_LABEL("Element offset") QUILLON_MINIMUM(0.0) QUILLON_STEP(probeentries::kElementStep))     \
    X(ElementOffsetDim2, ElementGeometryLeaf,                                                                          \
      QUILLON_LABEL("Offset (across)") QUILLON_SECOND_LABEL("Offset across the array")                                 \
          QUILLON_DESCRIPTION("Margin of the array beside its elements") QUILLON_GROUP_LABEL("Element offset")         \
              QUILLON_MINIMUM(0.0) QUILLON_STEP(probeentries::kElementStep))                                           \
    X(ElementPitchDim1, ElementPitchLeaf,                                                                              \
      QUILLON_LABEL("Pitch (along)") QUILLON_SECOND_LABEL("Pitch along the array")                                     \
          QUILLON_DESCRIPTION("Distance between element centres along the array") QUILLON_GROUP_LABEL("Element pitch") \
              QUILLON_STEP(probeentries::kElementStep))                                                                \
    X(ElementPitchDim2, ElementPitchLeaf,                                                                              \
      QUILLON_LABEL("Pitch (across)") QUILLON_SECOND_LABEL("Pitch across the array")                                   \
          QUILLON_DESCRIPTION("Distance between element centres across the array")                                     \
              QUILLON_GROUP_LABEL("Element pitch") QUILLON_STEP(probeentries::kElementStep))                           \
    X(NbElementsDim1, ElementCountLeaf,                                                                                \
      QUILLON_LABEL("Elements (along)") QUILLON_SECOND_LABEL("Elements along the array")                               \
          QUILLON_DESCRIPTION("Number of elements along the array") QUILLON_GROUP_LABEL("Elements")                    \
              QUILLON_DEFAULT(32) QUILLON_MINIMUM(1) QUILLON_STEP(1))                                                  \
    X(NbElementsDim2, ElementRowCountLeaf,                                                                             \
      QUILLON_LABEL("Elements (across)") QUILLON_SECOND_LABEL("Rows of elements")                                      \
          QUILLON_DESCRIPTION("Number of rows of elements") QUILLON_GROUP_LABEL("Elements") QUILLON_DEFAULT(2)         \
              QUILLON_MINIMUM(1) QUILLON_MAXIMUM(128))                                                                 \
    X(NbElements, ElementTotalLeaf,                                                                                    \
      QUILLON_LABEL("Elements") QUILLON_SECOND_LABEL("Element count")                                                  \
          QUILLON_DESCRIPTION("Total number of elements of the probe") QUILLON_GROUP_LABEL("Elements"))                \
    X(FirstElement, FirstElementLeaf,                                                                                  \
      QUILLON_LABEL("First element") QUILLON_SECOND_LABEL("First element used")                                        \
          QUILLON_DESCRIPTION("Number of the first element on the instrument") QUILLON_GROUP_LABEL("Aperture")         \
              QUILLON_DEFAULT(0))                                                                                      \
    X(Width, ApertureLeaf, QUILLON_LABEL("Width") QUILLON_SECOND_LABEL("Width of the array"))                          \
    X(Length, ApertureLeaf, QUILLON_LABEL("Length") QUILLON_SECOND_LABEL("Length of the array"))                       \
    X(ElementLayout, ProbeLayoutParent,                                                                                \
      QUILLON_LABEL("Layout") QUILLON_SECOND_LABEL("Element layout")                                                   \
          QUILLON_DESCRIPTION("Arrangement of the probe's elements"))                                                  \
    X(Name, ProbeNameLeaf, QUILLON_LABEL("Name"))                                                                      \
    X(NearField, ProbeNearFieldParent,                                                                                 \
      QUILLON_LABEL("Near field") QUILLON_SECOND_LABEL("Near-field length")                                            \
          QUILLON_DESCRIPTION("Length of the near field of a conventional probe"))                                     \
    X(HasIntegratedWedge, ReadOnlyBound<FlagLeaf>,                                                                     \
      QUILLON_LABEL("Integrated wedge") QUILLON_SECOND_LABEL("The probe file holds its wedge"))                        \
    X(EzDgsReferenceBlock, DgsReferenceBlockLeaf,                                                                      \
      QUILLON_LABEL("Reference block") QUILLON_SECOND_LABEL("Block of the reference value")                            \
          QUILLON_DESCRIPTION("Block on which the reference value was measured") QUILLON_FLAGS(EditableInModeOne))     \
    X(EzDgsDeltaVk, DgsDeltaLeaf,                                                                                      \
      QUILLON_LABEL("Reference value") QUILLON_SECOND_LABEL("Value on the reference block")                            \
          QUILLON_DESCRIPTION("Gain difference measured on the reference block") QUILLON_DECIMALS(2)                   \
              QUILLON_FLAGS(EditableInModeOne) QUILLON_MAXIMUM(80.0) QUILLON_MINIMUM(-80.0))                           \
    X(ProbeElementFlag, ProbeElementFlagParent, QUILLON_FLAGS(EditableInModeOne))                                      \
    X(ProbeElementMask, hmi::param::FlagSetParam,                                                                      \
      QUILLON_LABEL("Active elements") QUILLON_SECOND_LABEL("Elements in use"))
