#pragma once

// The catalogue rows of the 2D data-view options and of the first 3D view
// options, X(Name, Parent, members): first the option bases and the plain
// nodes that other rows name (EntryB029 among them, ahead of its place in
// name order, for CircularRuler gives its path), then the options in name
// order.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/fullsnapshotonly.h"
#include "param/catalogue/viewentryparents.h"
#include "param/catalogue/viewlayerentries.h"    // the option leaves over enumerations
#include "param/catalogue/viewoptioncolorleaf.h" // the line-colour options

#include <QColor> // the colour names the line colours start from

namespace dataviewoptionentries {

// Whether any of the show options of the node's group has its first flag set;
// throws when the node has no group.
bool anyShowOptionShown(const hmi::param::Param &node);

} // namespace dataviewoptionentries

// The computed options of the computation set-up, one level below the
// computed leaves.
class ComputedSetupLengthLeaf : public hmi::param::LabelFlagHolder<ComputedLengthLeaf>
{
    HMI_PARAM_TYPE(ComputedSetupLengthLeaf, ComputedLengthLeaf)

public:
    using LabelFlagHolder::LabelFlagHolder;
};
class ComputedSetupPercentLeaf : public hmi::param::LabelFlagHolder<ComputedPercentLeaf>
{
    HMI_PARAM_TYPE(ComputedSetupPercentLeaf, ComputedPercentLeaf)

public:
    using LabelFlagHolder::LabelFlagHolder;
};

#define QUILLON_DATA_VIEW_OPTION_SHOW_FLAGS                                                                            \
    bool anyShowOptionShown() const                                                                                    \
    {                                                                                                                  \
        return ::dataviewoptionentries::anyShowOptionShown(*this);                                                     \
    }
#define QUILLON_DATA_VIEW_OPTION_BASE_PATH(Row)                                                                        \
    static const QString &basePathOfRow()                                                                              \
    {                                                                                                                  \
        return Row::typePath();                                                                                        \
    }

using TextOptionParent = hmi::param::ViewOptionLeaf<hmi::param::TextKind>;
using FlagOptionParent = hmi::param::ViewOptionLeaf<hmi::param::FlagKind>;
using UIntOptionParent = hmi::param::ViewOptionLeaf<hmi::param::UIntKindA>;
using RealNOptionParent = hmi::param::ViewOptionLeaf<hmi::param::RealKindN>;
using RealPOptionParent = hmi::param::ViewOptionLeaf<hmi::param::RealKindP>;
using FlaggedRealPOptionParent = hmi::param::LabelFlagHolder<RealPOptionParent>;
using UIntOptionBaseParent = hmi::param::OptionFlagsHolder<hmi::param::LeafParam<hmi::param::UIntKindA>>;
using IntOptionBaseParent = hmi::param::OptionFlagsHolder<CursorLeafParam>;
using IndiaOptionBaseParent = hmi::param::OptionFlagsHolder<hmi::param::LeafParam<hmi::param::IntValueLeafBravo>>;
using OrientationParent = hmi::param::ViewOptionLeaf<FourWayChoiceD>;
using TwoWayDOptionParent = hmi::param::ViewOptionLeaf<TwoWayChoiceD>;
using TwoWayEOptionParent = hmi::param::ViewOptionLeaf<TwoWayChoiceE>;
using TwoWayFOptionParent = hmi::param::ViewOptionLeaf<TwoWayChoiceF>;
using TwoWayGOptionParent = hmi::param::ViewOptionLeaf<TwoWayChoiceG>;
using TwoWayHOptionParent = hmi::param::ViewOptionLeaf<TwoWayChoiceH>;
using ThreeWayAOptionParent = hmi::param::ViewOptionLeaf<ThreeWayChoiceA>;
using EightWayCOptionParent = hmi::param::ViewOptionLeaf<EightWayChoiceC>;
using Vector2DParent = hmi::param::LeafParam<hmi::param::Vector2DKind>;
using FlagAltParentDataViewOption = hmi::param::LeafParamAlt<hmi::param::FlagKind>;
using GridsParent = hmi::param::ComputedLeaf<FiveWayChoiceB>;
using RulersParent = hmi::param::ComputedLeaf<TwelveWayChoice>;

#define QUILLON_CATALOGUE_ENTRY_BASES_DATA_VIEW_OPTION(X)                                                              \
    X(EntryB001, TextOptionParent, QUILLON_OPTION_DESCRIPTION("QString"))                                              \
    X(EntryB002, FlagOptionParent, QUILLON_OPTION_DESCRIPTION("bool"))                                                 \
    X(EntryB003, UIntOptionBaseParent, QUILLON_OPTION_DESCRIPTION("unsigned int"))                                     \
    X(EntryB004, IntOptionBaseParent, QUILLON_OPTION_VALUE_CLASS_DESCRIPTION)                                          \
    X(EntryB005, IndiaOptionBaseParent, QUILLON_OPTION_VALUE_CLASS_DESCRIPTION)                                        \
    X(EntryB006, RealNOptionParent, QUILLON_OPTION_DESCRIPTION("double"))                                              \
    X(EntryB007, RealPOptionParent, QUILLON_OPTION_VALUE_CLASS_DESCRIPTION)                                            \
    X(EntryB008, hmi::param::Param, )                                                                                  \
    X(EntryB029, EntryB008, )

namespace Parameter {
QUILLON_CATALOGUE_ENTRY_BASES_DATA_VIEW_OPTION(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter

// The frame-start option's class: the unsigned option with its own unit
// holder.
class IntIndiaParamChild : public Parameter::EntryB005
{
    HMI_PARAM_TYPE(IntIndiaParamChild, Parameter::EntryB005)

public:
    using EntryB005::EntryB005;
};

#define QUILLON_CATALOGUE_ENTRIES_DATA_VIEW_OPTION(X)                                                                  \
    X(EntryB009, ComputedSetupLengthLeaf,                                                                              \
      QUILLON_FLAG_LABEL(displayName, "Depth of the %1", "focus", "reconstruction")                                    \
          QUILLON_FLAG_LABEL(translatedSecondText, "Depth (%1)", "set", "auto") QUILLON_DOUBLES_1(1.0))                \
    X(EntryB010, ComputedCountLeaf,                                                                                    \
      QUILLON_LABEL("Visible frames") QUILLON_SECOND_LABEL("Frames") QUILLON_GROUP_LABEL("Frames")                     \
          QUILLON_DESCRIPTION("Frames of the view")                                                                    \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData))      \
    X(FrameStart, IntIndiaParamChild,                                                                                  \
      QUILLON_LABEL("First frame") QUILLON_SECOND_LABEL("Start") QUILLON_GROUP_LABEL("Start")                          \
          QUILLON_DESCRIPTION("Frames of the view") QUILLON_DEFAULT(0)                                                 \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData)       \
                  QUILLON_MINIMUM(0))                                                                                  \
    X(IftCulling, FlagOptionParent,                                                                                    \
      QUILLON_LABEL("Interface culling") QUILLON_SECOND_LABEL("Culling") QUILLON_GROUP_LABEL("Culling")                \
          QUILLON_DESCRIPTION("Hides what lies before the interface"))                                                 \
    X(EntryB011, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Vertical axis") QUILLON_SECOND_LABEL("Vertical") QUILLON_GROUP_LABEL("Vertical")                  \
          QUILLON_DESCRIPTION("Shows the axis of the view")                                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB012, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Horizontal axis") QUILLON_SECOND_LABEL("Horizontal") QUILLON_GROUP_LABEL("Horizontal")            \
          QUILLON_DESCRIPTION("Shows the axis of the view")                                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(Orientation, OrientationParent,                                                                                  \
      QUILLON_LABEL("Orientation") QUILLON_SECOND_LABEL("Orientation") QUILLON_GROUP_LABEL("Orientation")              \
          QUILLON_DESCRIPTION("Orientation of the view") QUILLON_DEFAULT(0)                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(PartOverlay, FlagOptionParent,                                                                                   \
      QUILLON_LABEL("Part overlay") QUILLON_SECOND_LABEL("Part") QUILLON_GROUP_LABEL("Part")                           \
          QUILLON_DESCRIPTION("Draws the part over the data")                                                          \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB013, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Smooth curves") QUILLON_SECOND_LABEL("Smooth") QUILLON_GROUP_LABEL("Curves")                      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(AvgLineColor, hmi::param::ViewOptionColorLeaf,                                                                   \
      QUILLON_LABEL("Average line colour") QUILLON_SECOND_LABEL("Average")                                             \
          QUILLON_DEFAULT(QColor::colorNames().value(10)))                                                             \
    X(CurLineColor, hmi::param::ViewOptionColorLeaf,                                                                   \
      QUILLON_LABEL("Current line colour") QUILLON_SECOND_LABEL("Current") QUILLON_DEFAULT(QStringLiteral("None")))    \
    X(MaxLineColor, hmi::param::ViewOptionColorLeaf,                                                                   \
      QUILLON_LABEL("Maximum line colour") QUILLON_SECOND_LABEL("Maximum") QUILLON_DEFAULT(QStringLiteral("None")))    \
    X(MinLineColor, hmi::param::ViewOptionColorLeaf,                                                                   \
      QUILLON_LABEL("Minimum line colour") QUILLON_SECOND_LABEL("Minimum")                                             \
          QUILLON_DEFAULT(QColor::colorNames().value(2)))                                                              \
    X(EntryB014, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Frame grid") QUILLON_SECOND_LABEL("Grid") QUILLON_GROUP_LABEL("Grid")                             \
          QUILLON_DESCRIPTION("Shows the lines of the view")                                                           \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(CircularRuler, FlagOptionParent,                                                                                 \
      QUILLON_DATA_VIEW_OPTION_BASE_PATH(EntryB029) QUILLON_LABEL("Circular ruler") QUILLON_SECOND_LABEL("Circular")   \
          QUILLON_GROUP_LABEL("Circular") QUILLON_DESCRIPTION("Ruler along the circumference")                         \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB015, TwoWayDOptionParent,                                                                                  \
      QUILLON_LABEL("Option flags") QUILLON_SECOND_LABEL("Flags") QUILLON_GROUP_LABEL("Flags") QUILLON_DEFAULT(0)      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(ScrollingMode, TwoWayEOptionParent,                                                                              \
      QUILLON_LABEL("Scrolling mode") QUILLON_SECOND_LABEL("Scrolling") QUILLON_GROUP_LABEL("Scrolling")               \
          QUILLON_DESCRIPTION("How the view follows the frames") QUILLON_DEFAULT(0)                                    \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(DepthAmplitude, TwoWayFOptionParent,                                                                             \
      QUILLON_LABEL("Depth or amplitude") QUILLON_SECOND_LABEL("Depth/amplitude") QUILLON_GROUP_LABEL("Shown value")   \
          QUILLON_DESCRIPTION("Value shown by the colours") QUILLON_FLAGS(                                             \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(EntryB016, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Thickness grid") QUILLON_SECOND_LABEL("Thickness") QUILLON_GROUP_LABEL("Thickness")               \
          QUILLON_DESCRIPTION("Shows the lines of the view")                                                           \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(NbSkips, UIntOptionParent,                                                                                       \
      QUILLON_LABEL("Number of skips") QUILLON_SECOND_LABEL("Skips") QUILLON_GROUP_LABEL("Legs")                       \
          QUILLON_DESCRIPTION("Skips drawn in the view") QUILLON_DEFAULT(3)                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                \
                            | EditableWithAcquisitionData) QUILLON_MAXIMUM(50) QUILLON_MINIMUM(1))                     \
    X(ReferenceAScan, TextOptionParent,                                                                                \
      QUILLON_LABEL("Reference A-scan") QUILLON_SECOND_LABEL("Reference") QUILLON_GROUP_LABEL("Reference")             \
          QUILLON_DESCRIPTION("A-scan drawn for comparison") QUILLON_INTEGERS_1(1)                                     \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB017, Vector2DParent,                                                                                       \
      QUILLON_FIXED_TEXTS_3("Position of the view's origin", "Origin position", "Origin position"))                    \
    X(PalettePos, TwoWayFOptionParent,                                                                                 \
      QUILLON_LABEL("Palette position") QUILLON_SECOND_LABEL("Palette") QUILLON_GROUP_LABEL("Placement")               \
          QUILLON_DESCRIPTION("Where the palette is drawn") QUILLON_DEFAULT(0) QUILLON_FLAGS(                          \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(EntryB018, FlaggedRealPOptionParent,                                                                             \
      QUILLON_FLAG_LABEL(displayName, "Gain (%1)", "low", "high")                                                      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData)           \
              QUILLON_MINIMUM(0.0) QUILLON_MAXIMUM(100.0))                                                             \
    X(EntryB019, FlagAltParentDataViewOption, QUILLON_INTEGERS_1(2))                                                   \
    X(EntryB020, hmi::param::ViewOptionColorLeaf,                                                                      \
      QUILLON_DATA_VIEW_OPTION_SHOW_FLAGS QUILLON_INTEGERS_1(1)                                                        \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_LABEL("Line colour"))                                   \
    X(ViewGateIndication, FlagOptionParent,                                                                            \
      QUILLON_LABEL("Gate indication") QUILLON_SECOND_LABEL("Gates") QUILLON_GROUP_LABEL("Indications")                \
          QUILLON_DESCRIPTION("Marks the gates in the view") QUILLON_DEFAULT(true)                                     \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EncodedScrollingMode, TwoWayGOptionParent,                                                                       \
      QUILLON_LABEL("Scrolling mode") QUILLON_SECOND_LABEL("Scrolling") QUILLON_GROUP_LABEL("Scrolling")               \
          QUILLON_DESCRIPTION("How the view follows the frames")                                                       \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(ExtractionResolution, ThreeWayAOptionParent,                                                                     \
      QUILLON_LABEL("Extraction resolution") QUILLON_SECOND_LABEL("Resolution") QUILLON_GROUP_LABEL("Resolution")      \
          QUILLON_DESCRIPTION("Resolution of extracted views")                                                         \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))                                          \
    X(EntryB021, RealNOptionParent,                                                                                    \
      QUILLON_LABEL("Index scale") QUILLON_SECOND_LABEL("Index") QUILLON_GROUP_LABEL("Index")                          \
          QUILLON_DESCRIPTION("Scale of the view") QUILLON_DEFAULT(10.0) QUILLON_MAXIMUM_IS_DEFAULT QUILLON_FLAGS(     \
              EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData))                    \
    X(AspectRatioModeToggle, FlagOptionParent,                                                                         \
      QUILLON_LABEL("Keep aspect ratio") QUILLON_SECOND_LABEL("Aspect") QUILLON_GROUP_LABEL("Aspect")                  \
          QUILLON_DESCRIPTION("Same scale on both axes")                                                               \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB022, hmi::param::Param, QUILLON_INTEGERS_1(0))                                                             \
    X(Grids, GridsParent,                                                                                              \
      QUILLON_INTEGERS_1(0) QUILLON_WRITTEN_IN_FULL_SNAPSHOTS_ONLY QUILLON_LABEL("Grids")                              \
          QUILLON_SECOND_LABEL("Grids") QUILLON_GROUP_LABEL("Grids")                                                   \
              QUILLON_DESCRIPTION("Shows the lines of the view") QUILLON_DEFAULT(0)                                    \
                  QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                  \
    X(Rulers, RulersParent,                                                                                            \
      QUILLON_LABEL("Rulers") QUILLON_SECOND_LABEL("Rulers") QUILLON_GROUP_LABEL("Rulers")                             \
          QUILLON_DESCRIPTION("Shows the lines of the view") QUILLON_DEFAULT(0)                                        \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(CurveEdit, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Curve editing") QUILLON_SECOND_LABEL("Edit") QUILLON_GROUP_LABEL("Curves")                        \
          QUILLON_DESCRIPTION("Lets the sizing curves' nodes be deleted") QUILLON_DEFAULT(true) QUILLON_FLAGS(         \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(DgsShow, FlagOptionParent,                                                                                       \
      QUILLON_LABEL("DGS curves") QUILLON_SECOND_LABEL("DGS") QUILLON_GROUP_LABEL("Curves")                            \
          QUILLON_DESCRIPTION("Shows the sizing curves") QUILLON_DEFAULT(true) QUILLON_FLAGS(                          \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(DacShow, FlagOptionParent,                                                                                       \
      QUILLON_LABEL("DAC curves") QUILLON_SECOND_LABEL("DAC") QUILLON_GROUP_LABEL("Curves")                            \
          QUILLON_DESCRIPTION("Shows the sizing curves") QUILLON_DEFAULT(true) QUILLON_FLAGS(                          \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(Palette, TextOptionParent,                                                                                       \
      QUILLON_LABEL("Palette") QUILLON_SECOND_LABEL("Palette") QUILLON_GROUP_LABEL("Palette")                          \
          QUILLON_DESCRIPTION("Colours of the amplitudes") QUILLON_INTEGERS_1(1) QUILLON_FLAGS(                        \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(TcgShow, FlagOptionParent,                                                                                       \
      QUILLON_LABEL("TCG curves") QUILLON_SECOND_LABEL("TCG") QUILLON_GROUP_LABEL("Curves")                            \
          QUILLON_DESCRIPTION("Shows the sizing curves") QUILLON_DEFAULT(true) QUILLON_FLAGS(                          \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(ViewTag, FlagOptionParent,                                                                                       \
      QUILLON_LABEL("View tag") QUILLON_SECOND_LABEL("Tag") QUILLON_GROUP_LABEL("Name")                                \
          QUILLON_DESCRIPTION("Shows the name of the view") QUILLON_DEFAULT(true)                                      \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB023, FlagOptionParent,                                                                                     \
      QUILLON_INTEGERS_1(3) QUILLON_LABEL("Scan") QUILLON_SECOND_LABEL("Scan") QUILLON_GROUP_LABEL("Scan")             \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(EntryB024, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Beam overlay") QUILLON_SECOND_LABEL("Beams") QUILLON_GROUP_LABEL("Beams")                         \
          QUILLON_DESCRIPTION("Draws the beams over the data")                                                         \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB025, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Legend") QUILLON_SECOND_LABEL("Legend") QUILLON_GROUP_LABEL("Legend")                             \
          QUILLON_DESCRIPTION("Shows the axis of the view")                                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(Zoom, RealPOptionParent,                                                                                         \
      QUILLON_LABEL("Zoom") QUILLON_SECOND_LABEL("Zoom") QUILLON_GROUP_LABEL("Zoom")                                   \
          QUILLON_DESCRIPTION("Scale of the view") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding \
                                                                 | EditableWithAcquisitionData) QUILLON_MINIMUM(1.0))  \
    X(DepthPath, TwoWayHOptionParent,                                                                                  \
      QUILLON_INTEGERS_1(0) QUILLON_LABEL("Depth path") QUILLON_SECOND_LABEL("Path") QUILLON_GROUP_LABEL("Path")       \
          QUILLON_DESCRIPTION("How depths are measured") QUILLON_FLAGS(                                                \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(EntryB026, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Depth axis") QUILLON_SECOND_LABEL("Depth") QUILLON_GROUP_LABEL("Depth")                           \
          QUILLON_DESCRIPTION("Shows the axis of the view")                                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB027, RealNOptionParent,                                                                                    \
      QUILLON_LABEL("Scan offset") QUILLON_SECOND_LABEL("Offset") QUILLON_GROUP_LABEL("Offset")                        \
          QUILLON_DESCRIPTION("Scale of the view") QUILLON_DEFAULT(0.0)                                                \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData))      \
    X(ShowBScan, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("B-scan") QUILLON_SECOND_LABEL("Show B-scan") QUILLON_GROUP_LABEL("B-scan view")                   \
          QUILLON_DESCRIPTION("Shows the B-scan beside the view") QUILLON_DEFAULT(true)                                \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(ScanZoomBar, FlagOptionParent,                                                                                   \
      QUILLON_LABEL("Scan zoom bar") QUILLON_SECOND_LABEL("Zoom bar") QUILLON_GROUP_LABEL("Zoom bar")                  \
          QUILLON_DESCRIPTION("Shows the bar that pans and zooms the frames")                                          \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(EntryB028, RealNOptionParent,                                                                                    \
      QUILLON_LABEL("Scan scale") QUILLON_SECOND_LABEL("Zoom") QUILLON_GROUP_LABEL("Zoom")                             \
          QUILLON_DESCRIPTION("Scale of the view") QUILLON_DEFAULT(10.0) QUILLON_MAXIMUM_IS_DEFAULT QUILLON_FLAGS(     \
              EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData))                    \
    X(EntryB030, ComputedSetupPercentLeaf,                                                                             \
      QUILLON_FLAG_LABEL(displayName, "Amplitude of the %1", "focus", "reconstruction")                                \
          QUILLON_FLAG_LABEL(translatedSecondText, "Gain (%1)", "set", "auto"))                                        \
    X(View3DHaz, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Heat-affected zone") QUILLON_SECOND_LABEL("HAZ")                                                  \
          QUILLON_DESCRIPTION("Shows the heat-affected zone")                                                          \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(View3DPcs, FlagOptionParent,                                                                                     \
      QUILLON_LABEL("Probe centre separation") QUILLON_SECOND_LABEL("PCS") QUILLON_GROUP_LABEL("Separation")           \
          QUILLON_DESCRIPTION("Shows the probe separation")                                                            \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(View3DAxis, FlagOptionParent,                                                                                    \
      QUILLON_LABEL("Axes") QUILLON_SECOND_LABEL("Axes") QUILLON_DESCRIPTION("Shows the axes")                         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(View3DBeam, FlagOptionParent,                                                                                    \
      QUILLON_LABEL("Beams") QUILLON_SECOND_LABEL("Beams") QUILLON_DESCRIPTION("Shows the beams")                      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(View3DDisplayMode, EightWayCOptionParent,                                                                        \
      QUILLON_LABEL("Display mode") QUILLON_SECOND_LABEL("Mode") QUILLON_DESCRIPTION("How the scene is drawn")         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))    \
    X(View3DPart, FlagOptionParent,                                                                                    \
      QUILLON_LABEL("Part") QUILLON_SECOND_LABEL("Part") QUILLON_DESCRIPTION("Shows the part")                         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(View3DWireOnly, FlagOptionParent,                                                                                \
      QUILLON_LABEL("Wire frame only") QUILLON_SECOND_LABEL("Wire frame")                                              \
          QUILLON_DESCRIPTION("Draws the part as lines") QUILLON_DEFAULT(true)                                         \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(View3DWedge, FlagOptionParent,                                                                                   \
      QUILLON_LABEL("Wedge") QUILLON_SECOND_LABEL("Wedge") QUILLON_DESCRIPTION("Shows the wedge")                      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_DATA_VIEW_OPTION(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter
