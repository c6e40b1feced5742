#pragma once

#include "views/framework/imageconstants.h"

#include <QPoint>

// The fixed numbers of the data mapping's conversions and set-ups. The
// lookup tables of a view's picture are built with the same numbers, so that
// a converted position lands on the pixel the picture drew it at.
namespace mappingconstants {

// Added before a value is truncated toward zero: rounds a non-negative value
// to the nearest pixel.
constexpr double roundingAddend = 0.5;
// The whole of a fraction: a mirrored fraction f stands at (1 - f).
constexpr double fullFraction = 1.0;
// Length of the frame-direction marks, as a share of the frame-direction
// extent.
constexpr double markLengthShare = 0.05;
// The marks drawn along the frame direction, from the first.
constexpr int markFirst = 0;
constexpr int markCount = 3;
// A cell reaches half a step on either side of its value.
constexpr double cellMarginShare = 0.5;
// Cells from the first to the last value inclusive, rounded to the nearest
// whole count.
constexpr double cellCountAddend = 1.5;
// Cells no wider than this many pixels are drawn at the fixed cell width
// below instead of being stretched to the extent.
constexpr double smallestCellPixels = 3.0;
constexpr int fixedCellPixels = 3;
// The float nearest to one third: lines per pixel at the fixed cell width.
constexpr float fixedCellLinesPerPixel = 0.33333334f;
// One line: the last pixel of an extent stands one pixel before its end.
constexpr float unitLine = 1.0f;

// Reset value of the index-axis divisor and of the ends and steps of both
// axes.
constexpr double indexAxisDefault = 1.0;
// Reset values of the three current positions.
constexpr double indexPositionDefault = 0.0;
constexpr double scanPositionDefault = 0.0;
constexpr double thirdPositionDefault = 0.0;

// The answer of a conversion that has no pixel for its input.
constexpr QPoint noPixel(-1, -1);

// The scan-axis window keeps the current position this share of the window
// behind its start, as the positioned scroll of the picture does, so that
// the rulers show what the picture shows.
constexpr double windowLeadShare = imageconstants::windowTrailShare;
// How far before the data end the window's end must stay to keep following
// the position. At equality both branches give the same window, so no
// margin is needed.
constexpr double windowEndMargin = 0.0;
// A value stands at the centre of its cell: ranges reach half a step beyond
// the first and last values. Index-axis values are shown over this share of
// the index-axis divisor.
constexpr double cellCentreShare = 0.5;
// The amplitude scale of the display: the level range 0 to the full scale
// shows as 0 to 100 percent.
constexpr float amplitudeDisplayScale = 100.0f;
// A level view's amplitude (percent) to its level: amplitude x levelsPerUnit
// x unitsPerPercent, the inverse of the level range.
constexpr double levelsPerUnit = 16377.0;
constexpr double unitsPerPercent = 1.0 / double(amplitudeDisplayScale);

} // namespace mappingconstants
