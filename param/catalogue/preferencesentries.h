#pragma once

// The member classes of the preferences, one row each in member order:
// X(Name, Parent, members). The preferences' header declares them inside its
// class, its source defines them. The classes with behaviour of their own
// build on param/catalogue/preferenceleaves.h.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/computedleafparamext.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/enumleaffamilies.h"

// The XML of the node base: element, children and links, never the value.
#define QUILLON_WRITES_AS_NODE                                                                                         \
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override                                                   \
    {                                                                                                                  \
        return hmi::param::Param::writeXml(snapshot);                                                                  \
    }

using BrightnessParent = hmi::param::ComputedLeafParamExt<PercentLeaf>;
using DateFormatParent = hmi::param::LeafParam<ThreeWayChoiceK>;
using AutoSaveChoiceParent = hmi::param::LeafParam<ThirteenWayChoice>;
using TwoChoiceParent = hmi::param::LeafParam<TwoWayChoiceP>;
using LanguageParent = hmi::param::LanguageChoice;
using TextParent = hmi::param::LeafParam<hmi::param::TextKind>;
using ReplayRateParent = hmi::param::LeafParam<hmi::param::DoubleValueLeafDelta>;

#define QUILLON_PREFERENCES_ENTRIES(X)                                                                                 \
    X(UiPaletteLeaf, hmi::param::UiPaletteChoice,                                                                      \
      QUILLON_LABELS("Colour theme") QUILLON_DESCRIPTION("Light or dark interface") QUILLON_GROUP_LABEL("General")     \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(LanguageLeaf, LanguageParent,                                                                                    \
      QUILLON_LABELS("Language") QUILLON_DESCRIPTION("Language of the user interface") QUILLON_GROUP_LABEL("General")  \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(DisplayHelpLeaf, hmi::param::DisplayHelpFlag,                                                                    \
      QUILLON_LABELS("Help") QUILLON_DESCRIPTION("Shows the help beside the views") QUILLON_GROUP_LABEL("General")     \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(DateFormatLeaf, DateFormatParent,                                                                                \
      QUILLON_LABELS("Date format") QUILLON_DESCRIPTION("How dates are written") QUILLON_GROUP_LABEL("General")        \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(DefaultPaletteLeaf, hmi::param::PaletteNameLeaf,                                                                 \
      QUILLON_LABEL("Palette") QUILLON_SECOND_LABEL("Default palette")                                                 \
          QUILLON_DESCRIPTION("Palette of new amplitude views") QUILLON_GROUP_LABEL("Palettes")                        \
              QUILLON_DEFAULT(QStringLiteral("Rainbow"))                                                               \
                  QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                  \
    X(DefaultDepthPaletteLeaf, TextParent,                                                                             \
      QUILLON_LABELS("Depth palette") QUILLON_DESCRIPTION("Palette of new depth views")                                \
          QUILLON_GROUP_LABEL("Palettes") QUILLON_DEFAULT(QStringLiteral("Depth"))                                     \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(TextPreferenceLeaf, TextParent,                                                                                  \
      QUILLON_FIXED_LABEL("License server") QUILLON_FLAGS(EditableInModeTwo | EditableWithAcquisitionData))            \
    X(AutoSaveOnRecLeaf, AutoSaveChoiceParent,                                                                         \
      QUILLON_LABEL("Auto-save") QUILLON_SECOND_LABEL("Save while recording") QUILLON_DEFAULT(0)                       \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))    \
    X(AutoSaveModeLeaf, hmi::param::AutoSaveModeChoice,                                                                \
      QUILLON_LABEL("Auto-save mode") QUILLON_SECOND_LABEL("How files are saved") QUILLON_DEFAULT(1)                   \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))    \
    X(AutoHideMenusLeaf, FlagLeaf,                                                                                     \
      QUILLON_LABEL("Hide menus") QUILLON_SECOND_LABEL("Hide the menus automatically")                                 \
          QUILLON_DESCRIPTION("Shows the menus only when the pointer reaches them") QUILLON_FLAGS(                     \
              EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))              \
    X(BoolPreference1Leaf, FlagLeaf,                                                                                   \
      QUILLON_LABEL("Confirm on exit") QUILLON_SECOND_LABEL("Ask before quitting")                                     \
          QUILLON_DESCRIPTION("Asks before the program quits") QUILLON_GROUP_LABEL("General")                          \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(ReportTypeLeaf, hmi::param::ReportTypeChoice,                                                                    \
      QUILLON_LABELS("Report type") QUILLON_DESCRIPTION("What a report holds") QUILLON_GROUP_LABEL("Report")           \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(ReportInfoLeaf, hmi::param::ReportInfoFlag,                                                                      \
      QUILLON_GROUP_LABEL("Report") QUILLON_DEFAULT(true)                                                              \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(CursorsInfoLeaf, ReportInfoLeaf,                                                                                 \
      QUILLON_LABELS("Cursors") QUILLON_DESCRIPTION("Prints the cursors and their measurements"))                      \
    X(AnnotationsInfoLeaf, ReportInfoLeaf,                                                                             \
      QUILLON_LABELS("Annotations") QUILLON_DESCRIPTION("Prints the annotation table"))                                \
    X(InspectionInfoLeaf, ReportInfoLeaf,                                                                              \
      QUILLON_LABELS("Inspection") QUILLON_DESCRIPTION("Prints the inspection settings"))                              \
    X(ProbeInfoLeaf, ReportInfoLeaf, QUILLON_LABELS("Probes") QUILLON_DESCRIPTION("Prints the probes"))                \
    X(WedgeInfoLeaf, ReportInfoLeaf, QUILLON_LABELS("Wedges") QUILLON_DESCRIPTION("Prints the wedges"))                \
    X(ScanInfoLeaf, ReportInfoLeaf, QUILLON_LABELS("Scans") QUILLON_DESCRIPTION("Prints the scans"))                   \
    X(EncoderInfoLeaf, ReportInfoLeaf, QUILLON_LABELS("Encoders") QUILLON_DESCRIPTION("Prints the encoders"))          \
    X(DacInfoLeaf, ReportInfoLeaf, QUILLON_LABELS("DAC") QUILLON_DESCRIPTION("Prints the distance-amplitude curves"))  \
    X(View3DInfoLeaf, ReportInfoLeaf, QUILLON_LABELS("3D view") QUILLON_DESCRIPTION("Prints the 3D view"))             \
    X(LogoLeaf, TextParent,                                                                                            \
      QUILLON_LABELS("Logo") QUILLON_DESCRIPTION("Image file of the report's logo") QUILLON_GROUP_LABEL("Report")      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(WarningInfoLeaf, ReportInfoLeaf,                                                                                 \
      QUILLON_LABELS("Warnings") QUILLON_DESCRIPTION("Prints the failed configuration checks"))                        \
    X(ChoicePreferenceLeaf, TwoChoiceParent,                                                                           \
      QUILLON_LABELS("Colour bar side") QUILLON_DESCRIPTION("Side of the view on which the colour bar stands")         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(CountPreferenceLeaf, UnsignedLeaf,                                                                               \
      QUILLON_LABEL("Line width") QUILLON_SECOND_LABEL("Cursor line width")                                            \
          QUILLON_DESCRIPTION("Width of the cursor lines in pixels") QUILLON_DEFAULT(1)                                \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData) QUILLON_MAXIMUM(50)   \
                  QUILLON_MINIMUM(1))                                                                                  \
    X(PathSegmentCountLeaf, UnsignedLeaf,                                                                              \
      QUILLON_LABEL("Path segments") QUILLON_SECOND_LABEL("Segments of a sound path")                                  \
          QUILLON_DESCRIPTION("Segments of the drawn sound paths") QUILLON_DEFAULT(30)                                 \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData) QUILLON_MAXIMUM(100)  \
                  QUILLON_MINIMUM(1))                                                                                  \
    X(AnalysisReplayFrameRateLeaf, ReplayRateParent,                                                                   \
      QUILLON_LABELS("Replay rate") QUILLON_DESCRIPTION("Frames per second of a replay") QUILLON_DECIMALS(0)           \
          QUILLON_DEFAULT(25.0)                                                                                        \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData)       \
                  QUILLON_MAXIMUM(100.0) QUILLON_MINIMUM(1.0))                                                         \
    X(PreferenceChoiceLeaf, hmi::param::AmplitudeRangeChoice,                                                          \
      QUILLON_LABELS("Amplitude range") QUILLON_DESCRIPTION("Range of the amplitude scale")                            \
          QUILLON_GROUP_LABEL("Analysis")                                                                              \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(RemoteAccessEnabledLeaf, hmi::param::CommandRunningFlag,                                                         \
      QUILLON_LABELS("Remote access") QUILLON_DESCRIPTION("Lets the program be reached from the network"))             \
    X(BoolPreference2Leaf, FlagLeaf,                                                                                   \
      QUILLON_LABELS("Tool tips") QUILLON_DESCRIPTION("Shows tool tips") QUILLON_GROUP_LABEL("General")                \
          QUILLON_DEFAULT(true) QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))    \
    X(BoolPreference3Leaf, FlagLeaf,                                                                                   \
      QUILLON_LABELS("Welcome page") QUILLON_DESCRIPTION("Welcome page") QUILLON_DEFAULT(true))                        \
    X(BoolPreference4Leaf, FlagLeaf,                                                                                   \
      QUILLON_LABELS("Splash screen") QUILLON_DESCRIPTION("Shows the splash screen at start-up"))                      \
    X(UnitDependentLeaf, hmi::param::UnitDependentLength,                                                              \
      QUILLON_LABEL("Grid spacing") QUILLON_SECOND_LABEL("Spacing of the grid lines")                                  \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree) QUILLON_MAXIMUM(100.0))           \
    X(BrightnessLeaf, BrightnessParent,                                                                                \
      QUILLON_LABELS("Brightness") QUILLON_DESCRIPTION("Brightness of the display") QUILLON_GROUP_LABEL("Analysis")    \
          QUILLON_DEFAULT(50.0) QUILLON_MAXIMUM(100.0) QUILLON_WRITES_AS_NODE)
