#pragma once

// The catalogue rows of the 3D view options, the data-view thresholds, the
// region and two-point cursor members, the bounded cursor parameters, the
// view structure's kind member and the layer property members,
// X(Name, Parent, members), in their order. ComputedDoublePhiParam, named
// outside the catalogue's namespace, comes first for the rows built on it.
// The region cursor's measurement groups (EntryC008, EntryC011 to EntryC013)
// are cursor points: their rows lie with the cursor point, in config/layers.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/cursorentries.h"
#include "param/catalogue/pairparams.h"
#include "param/catalogue/thresholdmirror.h"
#include "param/catalogue/viewentryparents.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/values/doubleleafphi.h"

namespace hmi {
namespace param {

// A computed enumeration leaf with a type level of its own.
template <typename E>
class ComputedLeafExt : public ComputedLeaf<E>
{
    HMI_PARAM_TYPE(ComputedLeafExt, ComputedLeaf<E>)

public:
    using ComputedLeaf<E>::ComputedLeaf;
};

} // namespace param
} // namespace hmi

// The reference entries that the 3D scan and probe items build on: a
// reference to a scan of the scan list and one to a probe of the probe list.
class PairParamBravo : public PairParamSigma
{
    HMI_PARAM_TYPE(PairParamBravo, PairParamSigma)

public:
    using PairParamSigma::PairParamSigma;
};
class PairParam : public PairParamTau
{
    HMI_PARAM_TYPE(PairParam, PairParamTau)

public:
    using PairParamTau::PairParamTau;
};

using ComputedDoubleLeafPhi = hmi::param::ComputedLeaf<DoubleLeafPhi>;

namespace view3doptionentries {
extern const char *const kThresholdPrefix;
} // namespace view3doptionentries

#define QUILLON_VIEW_3D_OPTION_THRESHOLD_DESCRIPTION                                                                   \
    QString typeDescription() const                                                                                    \
    {                                                                                                                  \
        return QLatin1String(::view3doptionentries::kThresholdPrefix) + this->typeSignature();                         \
    }

using FiveWayHOptionParent = hmi::param::ViewOptionLeaf<FiveWayChoiceH>;
using FourWayLOptionParent = hmi::param::ViewOptionLeaf<FourWayChoiceL>;
using FlagOptionParentView3dOption = hmi::param::ViewOptionLeaf<hmi::param::FlagKind>;
using UIntOptionParentView3dOption = hmi::param::ViewOptionLeaf<hmi::param::UIntKindA>;
using IntOptionParentView3dOption = hmi::param::ViewOptionLeaf<hmi::param::IntKindB>;
using DepthThresholdParent = hmi::param::ThresholdMirror<ComputedLengthLeaf>;
using AmplitudeThresholdParent = hmi::param::ThresholdMirror<ComputedPercentLeaf>;
using PercentParentView3dOption = hmi::param::LeafParam<hmi::param::RealKindP>;
using StructureKindParent = hmi::param::ComputedLeafExt<ThreeWayChoiceU>;
using SeventeenWayAParent = hmi::param::LeafParam<SeventeenWayChoiceA>;
using ThreeWayCParent = hmi::param::LeafParam<ThreeWayChoiceC>;
using FlagAltParentView3dOption = hmi::param::LeafParamAlt<hmi::param::FlagKind>;
using FourWayCComputedParent = hmi::param::ComputedLeaf<FourWayChoiceC>;
using TwoWayKParent = hmi::param::EnumParam<TwoWayChoiceK>;
using FourteenWayAParent = hmi::param::EnumParam<FourteenWayChoiceA>;
using FlagParentView3dOption = hmi::param::LeafParam<hmi::param::FlagKind>;
using IntAltParentView3dOption = hmi::param::LeafParamAlt<hmi::param::IntKindA>;
using TextAltParentView3dOption = hmi::param::LeafParamAlt<hmi::param::TextKind>;

#define QUILLON_CATALOGUE_GLOBAL_ENTRIES_VIEW_3D_OPTION(X) X(ComputedDoublePhiParam, ComputedDoubleLeafPhi, )

#define QUILLON_CATALOGUE_ENTRIES_VIEW_3D_OPTION(X)                                                                    \
    X(View3DLegend, FlagOptionParentView3dOption,                                                                      \
      QUILLON_LABEL("Legend") QUILLON_SECOND_LABEL("Legend")                                                           \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the legend"))                                                                 \
    X(View3DScanItem, PairParamBravo,                                                                                  \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData)         \
          QUILLON_LABEL("Scan"))                                                                                       \
    X(View3DBeamDivergence, FiveWayHOptionParent,                                                                      \
      QUILLON_LABEL("Beam divergence") QUILLON_SECOND_LABEL("Divergence") QUILLON_DEFAULT(0)                           \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData)     \
              QUILLON_DESCRIPTION("How the beam spread is drawn"))                                                     \
    X(View3DElement, FlagOptionParentView3dOption,                                                                     \
      QUILLON_LABEL("Elements") QUILLON_SECOND_LABEL("Elements")                                                       \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the probe's elements"))                                                       \
    X(View3DNbSkips, UIntOptionParentView3dOption,                                                                     \
      QUILLON_LABEL("Number of skips") QUILLON_SECOND_LABEL("Skips") QUILLON_GROUP_LABEL("Legs") QUILLON_DEFAULT(1)    \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData)           \
              QUILLON_MAXIMUM(50) QUILLON_MINIMUM(1) QUILLON_DESCRIPTION("Skips drawn in the scene"))                  \
    X(View3DProbeItem, PairParam,                                                                                      \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData)         \
          QUILLON_LABEL("Probe"))                                                                                      \
    X(View3DScanArea, FlagOptionParentView3dOption,                                                                    \
      QUILLON_LABEL("Scan area") QUILLON_SECOND_LABEL("Area")                                                          \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the scanned area"))                                                           \
    X(View3DScanAxis, FlagOptionParentView3dOption,                                                                    \
      QUILLON_LABEL("Scan axis") QUILLON_SECOND_LABEL("Axis")                                                          \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the scan axis"))                                                              \
    X(View3DStreamDirection, FlagOptionParentView3dOption,                                                             \
      QUILLON_LABEL("Stream direction") QUILLON_SECOND_LABEL("Stream")                                                 \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the direction of the stream"))                                                \
    X(View3DViewOrientation, FourWayLOptionParent,                                                                     \
      QUILLON_LABEL("View orientation") QUILLON_SECOND_LABEL("Orientation")                                            \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData)     \
              QUILLON_DESCRIPTION("Direction the scene is seen from"))                                                 \
    X(View3DDimension, FlagOptionParentView3dOption,                                                                   \
      QUILLON_LABEL("Dimensions") QUILLON_SECOND_LABEL("Dimensions")                                                   \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the dimensions"))                                                             \
    X(View3DDelay, FlagOptionParentView3dOption,                                                                       \
      QUILLON_LABEL("Delay") QUILLON_SECOND_LABEL("Delay")                                                             \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the delay path"))                                                             \
    X(View3DBeamIndex, IntOptionParentView3dOption,                                                                    \
      QUILLON_LABEL("Beam index") QUILLON_SECOND_LABEL("Beam") QUILLON_GROUP_LABEL("Beams") QUILLON_DEFAULT(0)         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_INTEGERS_1(0)                                           \
              QUILLON_DESCRIPTION("Beam drawn in the scene"))                                                          \
    X(View3DNearField, FlagOptionParentView3dOption,                                                                   \
      QUILLON_INTEGERS_1(2) QUILLON_LABEL("Near field") QUILLON_SECOND_LABEL("Near field")                             \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)                           \
              QUILLON_DESCRIPTION("Shows the near field"))                                                             \
    X(DepthThreshold, DepthThresholdParent,                                                                            \
      QUILLON_VIEW_3D_OPTION_THRESHOLD_DESCRIPTION QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding \
                                                                 | EditableWithAcquisitionData))                       \
    X(AmplitudeThreshold, AmplitudeThresholdParent,                                                                    \
      QUILLON_INTEGERS_1(0) QUILLON_VIEW_3D_OPTION_THRESHOLD_DESCRIPTION QUILLON_FLAGS(                                \
          EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData))                        \
    X(EntryC001, ComputedAreaLeaf, QUILLON_INTEGERS_1(0))                                                              \
    X(EntryC002, ComputedLengthLeaf, )                                                                                 \
    X(EntryC003, ComputedLengthLeaf,                                                                                   \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData))                                                                    \
    X(EntryC004, ComputedLengthLeaf,                                                                                   \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData))                                                                    \
    X(EntryC005, ComputedLengthLeaf, )                                                                                 \
    X(EntryC006, ComputedLengthLeaf, )                                                                                 \
    X(EntryC007, ComputedPercentLeaf, )                                                                                \
    X(EntryC009, ComputedLeafDelta, QUILLON_INTEGERS_1(1))                                                             \
    X(EntryC010, ComputedAreaLeaf,                                                                                     \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData))                                                                    \
    X(EntryC014, ComputedLengthLeaf,                                                                                   \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData))                                                                    \
    X(EntryC015, ComputedLeafDelta, )                                                                                  \
    X(EntryC018, PercentParentView3dOption,                                                                            \
      QUILLON_LABEL("Level") QUILLON_SECOND_LABEL("Level")                                                             \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData)     \
              QUILLON_DOUBLES_2(0.0, 100.0))                                                                           \
    X(EntryC019, ComputedDoublePhiParam, QUILLON_INTEGERS_1(1) QUILLON_LABEL("X"))                                     \
    X(EntryC020, ComputedDoublePhiParam, QUILLON_LABEL("Y"))                                                           \
    X(EntryC021, ComputedDoublePhiParam, QUILLON_LABEL("Z"))                                                           \
    X(EntryC022, ComputedDoublePhiParam, QUILLON_INTEGERS_1(0) QUILLON_LABEL("W"))                                     \
    X(EntryC023, ComputedDoubleLeafPhi, )                                                                              \
    X(EntryC024, ComputedLengthLeaf, QUILLON_LABEL("Extent"))                                                          \
    X(EntryC025, ComputedDoubleLeafPhi, QUILLON_LABEL("Rate"))                                                         \
    X(EntryC027, StructureKindParent, QUILLON_INTEGERS_2(0, 0) QUILLON_LABEL("Structure"))                             \
    X(EntryC028, SeventeenWayAParent,                                                                                  \
      QUILLON_LABEL("Layer type") QUILLON_INTEGERS_1(0) QUILLON_SECOND_LABEL("Type")                                   \
          QUILLON_FLAGS(EditableWithAcquisitionData) QUILLON_DESCRIPTION("Type of the layer"))                         \
    X(EntryC029, ThreeWayCParent,                                                                                      \
      QUILLON_LABEL("Synchronisation") QUILLON_SECOND_LABEL("Sync") QUILLON_DEFAULT(0)                                 \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_DESCRIPTION("How the gate is placed at each update"))   \
    X(EntryC030, FlagAltParentView3dOption, QUILLON_LABEL("Blink") QUILLON_SECOND_LABEL("Blink"))                      \
    X(EntryC031, FourWayCComputedParent, )                                                                             \
    X(EntryC032, DoubleBravoParam,                                                                                     \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData) QUILLON_LABEL("Synchronisation offset"))                            \
    X(EntryC033, ComputedFlagLeaf, QUILLON_FIXED_TEXT("referenced"))                                                   \
    X(EntryC034, TwoWayKParent, QUILLON_LABEL("Triggered by"))                                                         \
    X(EntryC035, FlagAltParentView3dOption,                                                                            \
      QUILLON_INTEGERS_1(0) QUILLON_FIXED_TEXT("followsSource") QUILLON_DEFAULT(true))                                 \
    X(EntryC036, FlagAltParentView3dOption, QUILLON_INTEGERS_1(0) QUILLON_FIXED_TEXT("detected"))                      \
    X(EntryC037, ComputedLengthLeaf,                                                                                   \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData))                                                                    \
    X(EntryC038, FlagAltParentView3dOption,                                                                            \
      QUILLON_LABEL("Absolute detection") QUILLON_SECOND_LABEL("Absolute") QUILLON_DEFAULT(true)                       \
          QUILLON_DESCRIPTION("Detects on the magnitude of the samples"))                                              \
    X(EntryC039, FlagAltParentView3dOption, QUILLON_FIXED_TEXTS_2("snapToData", "Snap to data"))                       \
    X(EntryC040, FlagAltParentView3dOption,                                                                            \
      QUILLON_LABEL("Level follows peak") QUILLON_SECOND_LABEL("Follows peak")                                         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))    \
    X(EntryC041, DoubleBravoParam,                                                                                     \
      QUILLON_LABEL("Width") QUILLON_SECOND_LABEL("Width")                                                             \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_DESCRIPTION("Width of a gate or length of a segment"))  \
    X(EntryC042, FourteenWayAParent,                                                                                   \
      QUILLON_LABEL("Colour") QUILLON_INTEGERS_1(1) QUILLON_SECOND_LABEL("Colour") QUILLON_DEFAULT(3)                  \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_DESCRIPTION("Colour of the layer"))                     \
    X(EntryC043, FlagParentView3dOption, QUILLON_LABEL("Locked") QUILLON_SECOND_LABEL("Locked"))                       \
    X(EntryC044, IntAltParentView3dOption, QUILLON_INTEGERS_1(0) QUILLON_FIXED_TEXT("layerId") QUILLON_DEFAULT(-1))    \
    X(EntryC045, TextAltParentView3dOption,                                                                            \
      QUILLON_LABEL("Short text") QUILLON_INTEGERS_1(0) QUILLON_SECOND_LABEL("Text") QUILLON_FIXED_TEXT("shortText")   \
          QUILLON_FLAGS(EditableWithAcquisitionData) QUILLON_DESCRIPTION("Short text of the layer"))

#define QUILLON_GLOBAL_CATALOGUE_CLASS(Name, Parent, members) QUILLON_CATALOGUE_CLASS_BODY(Name, Parent, members, #Name)
QUILLON_CATALOGUE_GLOBAL_ENTRIES_VIEW_3D_OPTION(QUILLON_GLOBAL_CATALOGUE_CLASS)
#undef QUILLON_GLOBAL_CATALOGUE_CLASS

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_VIEW_3D_OPTION(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter
