#pragma once

struct DataMapping;
struct ViewGeometry;

// What a picture's line tables count along a frame: its samples by the
// standard extents, or its values per line.
enum class LineTableCount {
    Samples,
    ValuesPerLine
};

// The line tables of a picture by the geometry's layout mode: a column a
// line in layout modes 0 and 1, a row a line in modes 2 and 3, no table in
// other modes.
void buildLineTables(const DataMapping &mapping, ViewGeometry &geometry, LineTableCount count);
