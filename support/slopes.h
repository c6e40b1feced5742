#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// Slopes of the line between two points, clamped for steep lines: a slope
// whose magnitude exceeds 1e10 (a vertical line included) is replaced by
// 1e10 of the same sign. Two equal points give a slope that is not a number.

// (y2 - y1) / (x2 - x1).
double slopeBetween(double x1, double x2, double y1, double y2);
// The slope from o to p.
double slopeFromPoint(const Point2D &o, const Point2D &p);
