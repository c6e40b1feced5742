#pragma once

// The member classes of the preferences, one row each in name order:
// X(Name, Parent, members). The preferences' header declares them inside its
// class, its source defines them.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/computedleafparam.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/enumleaffamilies.h"

// The XML of the node base: element, children and links, never the value.
#define QUILLON_WRITES_AS_NODE                                                                     \
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override { return hmi::param::Param::writeXml(snapshot); }

using DisplayGainParent = hmi::param::ComputedLeafParam<PercentLeaf>;
using CursorSnapParent = hmi::param::LeafParam<ThreeWayChoiceK>;
using MeasurementStyleParent = hmi::param::LeafParam<ThreeWayChoiceL>;
using IconSizeParent = hmi::param::LeafParam<FourWayChoiceJ>;
using ExportFormatParent = hmi::param::LeafParam<ThirteenWayChoice>;
using ColourBarSideParent = hmi::param::LeafParam<TwoWayChoiceP>;
using LanguageParent = hmi::param::LeafParam<FourteenWayChoiceB>;
using UiPaletteParent = hmi::param::LeafParam<TwoWayChoiceQ>;
using ReplayRateParent = hmi::param::DoubleValueLeafDelta;

#define QUILLON_PREFERENCES_ENTRIES(X) \
    X(AnalysisGainLevel, DisplayGainParent, QUILLON_LABELS("Analysis gain") QUILLON_DESCRIPTION("Gain applied to the analysed amplitudes") QUILLON_GROUP_LABEL("Analysis") QUILLON_DEFAULT(50.0) QUILLON_MAXIMUM(100.0) QUILLON_WRITES_AS_NODE) \
    X(CursorSnapMode, CursorSnapParent, QUILLON_LABELS("Cursor snapping") QUILLON_DESCRIPTION("How cursors snap to the data") QUILLON_GROUP_LABEL("Cursors") QUILLON_FLAGS(0x15)) \
    X(MeasurementStyle, MeasurementStyleParent, QUILLON_LABELS("Measurement style") QUILLON_DESCRIPTION("How measurements are drawn") QUILLON_GROUP_LABEL("Cursors") QUILLON_FLAGS(0x15) QUILLON_VERSION(3)) \
    X(ShowAxes, FlagLeaf, QUILLON_LABELS("Axes") QUILLON_DESCRIPTION("Shows the axes of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(ShowColourBar, FlagLeaf, QUILLON_LABELS("Colour bar") QUILLON_DESCRIPTION("Shows the colour bar of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(ConfirmOnExit, FlagLeaf, QUILLON_LABEL("Confirm on exit") QUILLON_SECOND_LABEL("Ask before quitting") QUILLON_DESCRIPTION("Asks before the program quits") QUILLON_GROUP_LABEL("General") QUILLON_FLAGS(0x15)) \
    X(ShowGrid, FlagLeaf, QUILLON_LABELS("Grid") QUILLON_DESCRIPTION("Shows the grid of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(ShowRulers, FlagLeaf, QUILLON_LABELS("Rulers") QUILLON_DESCRIPTION("Shows the rulers of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(ToolbarIconSize, IconSizeParent, QUILLON_LABEL("Icon size") QUILLON_SECOND_LABEL("Toolbar icon size") QUILLON_DEFAULT(1) QUILLON_FLAGS(0x17)) \
    X(ShowAdvancedMenus, FlagLeaf, QUILLON_LABEL("Advanced menus") QUILLON_SECOND_LABEL("Show advanced menus") QUILLON_DESCRIPTION("Shows the menu entries for experts") QUILLON_FLAGS(0x17)) \
    X(AutosaveInterval, UnsignedLeaf, QUILLON_LABEL("Autosave interval") QUILLON_SECOND_LABEL("Minutes between autosaves") QUILLON_DESCRIPTION("Time between two automatic saves") QUILLON_DEFAULT(30) QUILLON_FLAGS(0x15) QUILLON_MAXIMUM(100) QUILLON_MINIMUM(1)) \
    X(DefaultExportFormat, ExportFormatParent, QUILLON_LABEL("Export format") QUILLON_SECOND_LABEL("Default export format") QUILLON_DEFAULT(0) QUILLON_FLAGS(0x17)) \
    X(ColourBarSide, ColourBarSideParent, QUILLON_LABELS("Colour bar side") QUILLON_DESCRIPTION("Side of the view on which the colour bar stands") QUILLON_FLAGS(0x15)) \
    X(DefaultPalette, StringLeaf, QUILLON_LABEL("Palette") QUILLON_SECOND_LABEL("Default palette") QUILLON_DESCRIPTION("Palette of new amplitude views") QUILLON_GROUP_LABEL("Palettes") QUILLON_DEFAULT(QStringLiteral("Rainbow")) QUILLON_FLAGS(0x15)) \
    X(ShowLegend, FlagLeaf, QUILLON_LABELS("Legend") QUILLON_DESCRIPTION("Shows the legend of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(CursorLineWidth, UnsignedLeaf, QUILLON_LABEL("Line width") QUILLON_SECOND_LABEL("Cursor line width") QUILLON_DESCRIPTION("Width of the cursor lines in pixels") QUILLON_DEFAULT(1) QUILLON_FLAGS(0x15) QUILLON_MAXIMUM(50) QUILLON_MINIMUM(1)) \
    X(ExpertMode, FlagLeaf, QUILLON_LABEL("Expert mode") QUILLON_SECOND_LABEL("Work as an expert") QUILLON_DESCRIPTION("Offers every setting") QUILLON_GROUP_LABEL("General")) \
    X(ShowScale, FlagLeaf, QUILLON_LABELS("Scale") QUILLON_DESCRIPTION("Shows the scale of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(LicenceServer, StringLeaf, QUILLON_FIXED_LABEL("License server") QUILLON_FLAGS(0x14)) \
    X(AnimateViews, FlagLeaf, QUILLON_LABEL("Animations") QUILLON_SECOND_LABEL("Animate the views") QUILLON_DESCRIPTION("Animates zooming and panning") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(ShowSplash, FlagLeaf, QUILLON_LABELS("Splash screen") QUILLON_DESCRIPTION("Shows the splash screen at start-up")) \
    X(ReplayStartPercent, PercentLeaf, QUILLON_LABEL("Replay start") QUILLON_SECOND_LABEL("Start of the replay") QUILLON_DESCRIPTION("Where a replay starts in the file") QUILLON_GROUP_LABEL("Analysis") QUILLON_DEFAULT(0) QUILLON_FLAGS(0x1d)) \
    X(CheckForUpdates, FlagLeaf, QUILLON_LABELS("Check for updates") QUILLON_DESCRIPTION("Check for updates") QUILLON_DEFAULT(true)) \
    X(SmoothZoom, FlagLeaf, QUILLON_LABEL("Smooth zoom") QUILLON_SECOND_LABEL("Zoom smoothly") QUILLON_DESCRIPTION("Zooms in small steps") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(FirstStart, FlagLeaf, QUILLON_FLAGS(0x15)) \
    X(DefaultDepthPalette, StringLeaf, QUILLON_LABELS("Depth palette") QUILLON_DESCRIPTION("Palette of new depth views") QUILLON_GROUP_LABEL("Palettes") QUILLON_DEFAULT(QStringLiteral("Depth")) QUILLON_FLAGS(0x15)) \
    X(ReopenLastFiles, FlagLeaf, QUILLON_LABELS("Reopen files") QUILLON_DESCRIPTION("Opens the files of the last session at start-up")) \
    X(GridSpacing, LengthLeaf, QUILLON_LABEL("Grid spacing") QUILLON_SECOND_LABEL("Spacing of the grid lines") QUILLON_FLAGS(0x07) QUILLON_MAXIMUM(100.0)) \
    X(AnalysisReplayFrameRate, ReplayRateParent, QUILLON_LABELS("Replay rate") QUILLON_DESCRIPTION("Frames per second of a replay") QUILLON_DECIMALS(0) QUILLON_DEFAULT(25.0) QUILLON_FLAGS(0x1d) QUILLON_MAXIMUM(100.0) QUILLON_MINIMUM(1.0)) \
    X(ShowWelcome, FlagLeaf, QUILLON_LABELS("Welcome page") QUILLON_DESCRIPTION("Welcome page") QUILLON_DEFAULT(true)) \
    X(ShowCursorValues, FlagLeaf, QUILLON_LABELS("Cursor values") QUILLON_DESCRIPTION("Shows the values under the cursors") QUILLON_GROUP_LABEL("Cursors") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(Language, LanguageParent, QUILLON_LABELS("Language") QUILLON_DESCRIPTION("Language of the user interface") QUILLON_GROUP_LABEL("General") QUILLON_FLAGS(0x15)) \
    X(ShowUnits, FlagLeaf, QUILLON_LABELS("Units") QUILLON_DESCRIPTION("Shows the units beside the values") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(ShowThumbnails, FlagLeaf, QUILLON_LABELS("Thumbnails") QUILLON_DESCRIPTION("Shows thumbnails of the views") QUILLON_GROUP_LABEL("Views") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15)) \
    X(UiPalette, UiPaletteParent, QUILLON_LABELS("Colour theme") QUILLON_DESCRIPTION("Light or dark interface") QUILLON_GROUP_LABEL("General") QUILLON_FLAGS(0x15)) \
    X(ShowToolTips, FlagLeaf, QUILLON_LABELS("Tool tips") QUILLON_DESCRIPTION("Shows tool tips") QUILLON_GROUP_LABEL("General") QUILLON_DEFAULT(true) QUILLON_FLAGS(0x15))
