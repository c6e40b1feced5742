#pragma once

#include "support/optional.h"

#include <QPointF>

// Where a ray from an element in the wedge to a target in the part crosses
// the wedge's contact face (z = 0, from faceMin to faceMax along x) by
// Snell's law, sin(wedge angle) / wedgeVelocity = sin(part angle) /
// partVelocity: the crossing's x, or none when the ray would cross outside
// the face or outside the span from the element to the target. An element
// straight above the target crosses below it wherever that is; equal
// velocities cross on the straight line; otherwise the crossing is the real
// root of the squared law's quartic nearest to the target or the element.
Optional<double> wedgeCrossing(const QPointF &element, const QPointF &target, double partVelocity, double wedgeVelocity,
                               double faceMin, double faceMax);
