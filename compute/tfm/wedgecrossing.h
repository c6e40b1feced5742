#pragma once

#include "support/optional.h"

#include <QPointF>

// Where a ray from an element in the wedge to a target in the part crosses
// the wedge's contact face (z = 0, from faceMin to faceMax along x) by
// Snell's law, sin(wedge angle) / wedgeVelocity = sin(part angle) /
// partVelocity: the crossing's x, or none when it lies off the face. An
// element straight above the target crosses below it wherever that is;
// equal velocities cross on the straight line. Otherwise the leg's time is
// convex in the crossing's x over the span from the element to the target,
// and its slope (Snell's condition) has exactly one root there, which a
// Newton solve kept inside its bracket finds to kCrossingTolerance: legs
// that run almost straight down keep their path.
Optional<double> wedgeCrossing(const QPointF &element, const QPointF &target, double partVelocity, double wedgeVelocity,
                               double faceMin, double faceMax);

// Where the Newton solve stops (mm): its last step was shorter.
constexpr double kCrossingTolerance = 1e-7;
