/*
 * Gives the option keys of a 2D data view their text in one place, so that code can use a constant
 * instead of spelling the key. The include is needed for linking: a const pointer at namespace
 * scope is internal to its source unless an extern declaration, here the header's, comes first.
 * Constants and texts do not always match, so look up the text here before searching for a key.
 * The constants are plain C strings, and == on two of them compares addresses, not text.
 */
#include "config/views/dataviewoptionkeys.h"

#include "param/catalogue/thresholdmirror.h"

namespace dataviewoptionkeys {

// The letters A to D run top, bottom, left, right, so the low mask bits named in the header belong
// to the left and right rulers.
const char *const rulerFlagA = "topRuler";
const char *const rulerFlagB = "bottomRuler";
const char *const rulerFlagC = "leftRuler";
const char *const rulerFlagD = "rightRuler";
const char *const rulers = "rulers";
const char *const circularRuler = "circularRuler";
const char *const gridFlagA = "frameGridsOn";
const char *const gridFlagB = "thicknessGrids";
// The text is just "scan", with nothing in it about grids, unlike the two flags before it.
const char *const gridFlagC = "scan";
const char *const grids = "grids";
const char *const envelopeMode = "envelopeMode";
const char *const referenceAScan = "referenceAScan";
const char *const depthPath = "depthPath";
const char *const partOverlay = "partOverlay";
const char *const smoothCurves = "smoothCurves";
const char *const aspectRatioModeToggle = "aspectRatioModeToggle";
const char *const palette = "palette";
const char *const dacShow = "dacShow";
const char *const dgsShow = "dgsShow";
const char *const tcgShow = "tcgShow";
const char *const curveEdit = "curveEdit";
const char *const cursorsFollowPath = "cursorsFollowPath";
const char *const depthAmplitude = "depthAmplitude";
const char *const thresholdMode = "thresholdModesIndicator";
const char *const viewTag = "viewTag";
const char *const viewGateIndication = "viewGateIndication";
const char *const orientation = "orientation";
const char *const scrollingMode = "scrollingMode";
const char *const encodedScrollingMode = "encodedScrollingMode";
const char *const nbSkips = "nbSkips";
const char *const iftCulling = "iftCulling";
const char *const palettePos = "palettePos";
const char *const zoom = "zoom";
// TfmConfig also names a member "frameCount"; the key is meant below the view's options, so the
// parent decides which one is found.
const char *const visibleFrameCount = "frameCount";
const char *const frameStart = "frameStart";
// The five auxiliary names say little; the texts tell the members apart, with factor and offset
// for the scan, scale and shift for the index axis.
const char *const auxValueA = "scanFactor";
const char *const auxValueB = "indexAxisScale";
const char *const auxValueC = "scanOffset";
const char *const auxValueD = "indexShift";
const char *const auxPair = "originPositions";
// Taken from the threshold mirror's constants instead of being spelled again, so both sides keep
// using the same key.
const char *const lowThresholdBase = hmi::param::thresholdmirror::kLowBaseKey;
const char *const highThresholdBase = hmi::param::thresholdmirror::kHighBaseKey;
const char *const lowAmplitudeThreshold = "lowAmplitudeThreshold";
const char *const highAmplitudeThreshold = "highAmplitudeThreshold";
const char *const lowDepthThreshold = "lowDepthThreshold";
const char *const highDepthThreshold = "highDepthThreshold";
// The C pair holds the amplitude limits and the D pair the depth limits of the auxiliary, in the
// same low and high order as the four keys above.
const char *const lowThresholdC = "lowAmplitudeThresholdOfAuxiliary";
const char *const highThresholdC = "highAmplitudeThresholdOfAuxiliary";
const char *const lowThresholdD = "lowDepthThresholdOfAuxiliary";
const char *const highThresholdD = "highDepthThresholdOfAuxiliary";
const char *const showBScan = "showBScan";
const char *const curLineColor = "curLineColor";
const char *const minLineColor = "minLineColor";
const char *const maxLineColor = "maxLineColor";
const char *const avgLineColor = "avgLineColor";
const char *const extractionResolution = "extractionResolution";
const char *const scanZoomBar = "scanZoomBar";
// A colour value, not a member key, so it does not belong in an options path.
const char *const noColour = "None";

} // namespace dataviewoptionkeys
