#pragma once

#include "config/tfm/pathlegs.h"        // returned by value
#include "config/tfm/propagationmode.h" // taken by value

#include <string>

// A TFM propagation mode (a value of the seventeen propagation modes) as
// the letters of its path, one per leg: L a longitudinal leg, T a
// transverse one. A direct path has two letters, a path with reflections up
// to seven.

// The mode's letters. Throws std::invalid_argument for a value outside the
// modes (its label is not a path).
std::string modePathCode(PropagationMode mode);
// The velocity of every leg of the mode: vL for L, vT for T. Throws
// std::out_of_range for a letter without a velocity (the mode "None").
std::vector<double> legVelocities(PropagationMode mode, double longitudinal, double transverse);
PathLegs makePathLegs(PropagationMode mode, double longitudinal, double transverse);
PathLegs makePathLegs(PropagationMode mode, double longitudinal, double transverse, double wedge);
// Whether the mode's path runs straight to the point and back.
bool isDirectMode(PropagationMode mode);
