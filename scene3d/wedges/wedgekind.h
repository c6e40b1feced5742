#pragma once

#include "support/pathpolyline.h" // Vec3f results

class PartConfig;
class ProbeConfig;

// Small integer tests by which the wedge kind is decided.
bool intEquals(const int &value, const int &wanted);
bool intIsNonZero(const int &value);
bool intIsZero(const int &value);

// The wedge kind code (wedgekindcode.h) of the probe's wedge and the probe:
// 0 for a wedge of computed kind 0 and for a probe without a wedge; the
// code is left as it was for a wedge whose kind cannot be computed, except
// for the step of a curved contact face. Each read takes the parameter lock.
void wedgeKindFromProbe(int &kind, const ProbeConfig &probe);

// The point (0, -r, 0) on the axis of a curved part of outer radius r, the
// radius computed afresh when out of date.
Vec3f curvedPartAxisPoint(const PartConfig &part);
