#pragma once

class QPoint;
struct DataMapping;
struct ViewGeometry;

// The level and sample tables of a level view, built from the mapping and
// the amplitude preference, and their bounded lookups: a sample index beyond
// the sample table gives the last pixel of the bound, a negative one pixel 0,
// a level beyond the level table pixel 0. Callers hold the view lock.

// The level table index of level v: levels beyond the clamp bounds read the
// entries of the bounds; negative levels occupy the upper half of the table.
int levelTableIndex(int v);

// Sizes and builds the level table (65536 entries) and the sample table
// (sampleCount entries) of a level view. Takes the parameter lock to read the
// amplitude factor; a factor that leaves no level range maps every level to
// pixel 0.
void amplitudeToLevel(const DataMapping &mapping, ViewGeometry *geometry);

// The pixel of sample i, counted from the level-view record's first sample
// and, unless excluded, its leading samples.
int samplePixel(int i, const ViewGeometry &geometry, int bound, bool excludeLeading);
int levelPixel(int v, const ViewGeometry &geometry);

// x the sample pixel bounded by the width, y the level pixel.
void indexToPixelBounded(QPoint *pixel, const ViewGeometry &geometry, int v, int i, bool excludeLeading);
// x the level pixel, y the sample pixel bounded by the height.
void levelToPixel(QPoint *pixel, const ViewGeometry &geometry, int v, int i, bool excludeLeading);
