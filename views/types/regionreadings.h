#pragma once

class HView;

// The coordinates that the views of a region read from two points of their
// data source, in their order: a region drawn from right to left decreases.
namespace regionreadings {

// The first (x) or, with depth, the third (z) data coordinate of the two
// points, each brought up to date by its read. A data source of too few
// points, or one that does not resolve, writes nothing and logs one error
// line that names the view and its file; false then. Takes the parameter
// lock.
bool readRange(const HView &view, int firstPoint, int secondPoint, bool depth, float &start, float &end);

} // namespace regionreadings
