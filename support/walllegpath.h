#pragma once

// The sound path of one leg of a beam through the wall of a part: from the
// surface it enters to the wall it meets next. A flat wall of thickness t
// takes t / cos(angle); a curved wall (a pipe of outer radius R entered from
// outside) takes the chord to the inner surface, or, for a beam tilted past
// asin((R - t) / R), which misses the inner surface, the chord back to the
// outer one. Every leg of a beam is as long as its first, since the walls
// reflect it at the angle it meets them. The angle is the refracted angle in
// radians, either way from the normal; a curved part without a radius
// counts as flat. Not finite, or not above 0, where the beam never meets a
// wall.
double wallLegPath(bool curved, double thickness, double radius, double angle);

// Angles at or below it count as straight through a curved wall.
constexpr double wallLegStraightTolerance = 1e-6;
