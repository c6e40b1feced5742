#pragma once

// The keys of the members of a 2D data view's options, and the constants of
// their defaults. The menu definition and the views reach the members by
// these keys below "%VIEW%/options/".

namespace dataviewoptionkeys {

// The four ruler toggles; rulerFlagC and rulerFlagD are the low bits of the
// ruler mask.
extern const char *const rulerFlagA;
extern const char *const rulerFlagB;
extern const char *const rulerFlagC;
extern const char *const rulerFlagD;
extern const char *const rulers;
extern const char *const circularRuler;
extern const char *const gridFlagA;
extern const char *const gridFlagB;
extern const char *const gridFlagC;
extern const char *const grids;
extern const char *const envelopeMode;
extern const char *const referenceAScan;
// 1 shows a metal path as depth: the view's screen-axis mode.
extern const char *const depthPath;
extern const char *const partOverlay;
// The curve views draw smoothed curves.
extern const char *const smoothCurves;
extern const char *const aspectRatioModeToggle;
extern const char *const palette;
extern const char *const dacShow;
extern const char *const dgsShow;
extern const char *const tcgShow;
// While off, the curve cursors keep their nodes: nothing is deleted.
extern const char *const curveEdit;
// With depthPath 1, the cursors measure along the metal path that the
// view shows as depth; not offered to the user.
extern const char *const cursorsFollowPath;
extern const char *const depthAmplitude;
extern const char *const thresholdMode;
extern const char *const viewTag;
extern const char *const viewGateIndication;
extern const char *const orientation;
// Whether the scrolling views scroll or shift their picture: their display
// option A.
extern const char *const scrollingMode;
// 0 lets an encoded view fit its scale to its size: its display option B.
extern const char *const encodedScrollingMode;
extern const char *const nbSkips;
extern const char *const iftCulling;
extern const char *const palettePos;
extern const char *const zoom;
extern const char *const visibleFrameCount;
extern const char *const frameStart;
extern const char *const auxValueA;
extern const char *const auxValueB;
extern const char *const auxValueC;
extern const char *const auxValueD;
extern const char *const auxPair;
// The two threshold bases (the keys the displayed thresholds follow).
extern const char *const lowThresholdBase;
extern const char *const highThresholdBase;
extern const char *const lowAmplitudeThreshold;
extern const char *const highAmplitudeThreshold;
extern const char *const lowDepthThreshold;
extern const char *const highDepthThreshold;
extern const char *const lowThresholdC;
extern const char *const highThresholdC;
extern const char *const lowThresholdD;
extern const char *const highThresholdD;
extern const char *const showBScan;
extern const char *const curLineColor;
extern const char *const minLineColor;
extern const char *const maxLineColor;
extern const char *const avgLineColor;
// The step of the extracted views' lines (DataViewOptions::intOptionAsDouble).
extern const char *const extractionResolution;
// Whether the view's pane shows the scan zoom bar under the view.
extern const char *const scanZoomBar;

// The zoom at which a view shows every frame, and the default zoom.
constexpr double zoomScale = 1.0;
// The default of the two scale members.
constexpr double auxScale = 10.0;
// The colour name that means no colour: the default of the current and
// maximum line colours and the untranslated default of the reference A-scan.
extern const char *const noColour;

} // namespace dataviewoptionkeys
