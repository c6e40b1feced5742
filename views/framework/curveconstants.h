#pragma once

#include <QRgb>

// The fixed numbers of the curve and marker render steps.
namespace curveconstants {

// A curve sample above the full scale, in percent, is drawn off the image:
// v x sampleScaleNumerator / sampleScaleDenominator > sampleScaleCeiling.
constexpr double sampleScaleNumerator = 100.0;
constexpr double sampleScaleDenominator = 32752.0;
constexpr double sampleScaleCeiling = 100.0;
// The pixel of a sample drawn off the image.
constexpr int offImage = -1;

// Samples of a larger magnitude are codes, not amplitudes.
constexpr int largestAmplitude = 32752;

// The fill colour that counts as a dark background.
constexpr QRgb darkFill = 0xFF000000;
constexpr QRgb guideColour = 0x00FF00;
constexpr QRgb markedLineDark = 0x00AAFF;
constexpr QRgb markedLineLight = 0x0000FF;
constexpr QRgb contrastDark = 0xFFFFFF;
constexpr QRgb contrastLight = 0x000000;
constexpr QRgb blueMarker = 0x0000FF;
constexpr QRgb firstBandColour = 0x40CCFFFF;  // (204, 255, 255) at alpha 64
constexpr QRgb secondBandColour = 0x50FFA500; // (255, 165, 0) at alpha 80
constexpr QRgb referenceColour = 0xFF808080;
// The trend curves are drawn twice: a wide white under-stroke, then the
// curve's own colour.
constexpr QRgb trendUnderColour = 0xFFFFFF;
constexpr int trendUnderWidth = 4;
constexpr int trendWidth = 2;
// A position is drawn at the centre of its cell.
constexpr double cellCentre = 0.5;

} // namespace curveconstants
