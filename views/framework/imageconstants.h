#pragma once

#include <QtGlobal>

// The fixed numbers of a view's picture: the lookup tables of its image, the
// layout of its colour table and the render steps that index it.
namespace imageconstants {

// A table entry of a pixel without data, and of an offset or a pixel that
// has no 32-bit value.
constexpr qint32 noData = 0x7FFFFFFF;

// The alpha byte of an opaque colour word.
constexpr quint32 opaqueAlpha = 0xFF000000u;

// The level table holds one pixel per 16-bit level.
constexpr int levelTableSize = 65536;
// Levels above the highest clamp level read its entry; levels below the
// lowest read the entry of -32752 (index 0x8010).
constexpr int levelClampHigh = 0x7FF0;
constexpr int levelClampLow = -32751;
constexpr int levelClampLowIndex = 0x8010;

// The level of the full amplitude scale at the normal amplitude factor, and
// the level gain applied on top of it.
constexpr double fullScaleLevels = 16376.0;
constexpr double levelGain = 1.0;
// The share of the amplitude factor that narrows the level pixels.
constexpr double levelPixelGain = 1.0;

// The colour table: 8190 colour levels, then the colours of three codes.
constexpr int colourTableSize = 8193;
// The colour of the highest level, also of every value above it.
constexpr int topLevelColour = 8189;
// The colour of sample value 0.
constexpr int levelOriginColour = 4095;
// The colour of code 32753, also of a pixel without data.
constexpr int noDataColour = 8190;
// The colour of code 32754.
constexpr int secondCodeColour = 8191;
// The colour of code 32755, also of samples below the threshold and the
// line buffer's default fill.
constexpr int belowThresholdColour = 8192;
// The highest level of the colour scale; the three codes follow it.
constexpr int levelMaximum = 32752;
constexpr int firstCode = 32753;
constexpr int secondCode = 32754;
constexpr int thirdCode = 32755;
// Levels per colour step (a shift by 3).
constexpr int levelShift = 3;
// Added to a non-negative level so that level 0 falls on the origin colour.
constexpr int positiveLevelBias = 32760;

// Rows of the bands in which the image colour step walks the pixels column by
// column.
constexpr int imageBandRows = 16;

// The spread strip draws its fan lines this many pixels apart, and no fan is
// narrower.
constexpr float fanLineSpacing = 1.0f;
// The share of the scrolling window that lies behind the current line.
constexpr double windowTrailShare = 0.75;

} // namespace imageconstants
