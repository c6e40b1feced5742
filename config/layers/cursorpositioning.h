#pragma once

// The fixed constants of placing a cursor point (cursorpositioning.cpp).
namespace cursorpositioning {

// On a single-beam (TOFD) scan a point lies below the point midway between
// the two probes, each of which stands this share of the probes' spacing
// from it: the point's beam angle, up from the surface, is
// atan(depth / (spacing * share)), and on the TOFD view over the depth its
// ultrasound position is the length of one leg,
// sqrt(depth^2 + (spacing * share)^2).
constexpr double singleBeamDistanceShare = 0.5;

} // namespace cursorpositioning
