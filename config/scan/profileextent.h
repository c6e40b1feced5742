#pragma once

#include "support/profilesegment.h" // the profile is passed by value

// The extent of a beam profile across the beams, which the views and the
// scene take as the width the scan covers: the smallest and the largest x
// of the outer boundaries of its first and last segments (both boundaries
// of each, so that a descending profile gives the same extent). An empty
// profile covers nothing: both are 0.
double profileMinExtent(const BeamProfile &profile);
double profileMaxExtent(const BeamProfile &profile);
