#pragma once

#include "support/pointtypes.h" // Point3F

// The point at the distance from start along the segment towards end, in
// single precision; start itself when the segment has no length.
Point3F pointAlongSegment(const Point3F &start, const Point3F &end, double distance);
