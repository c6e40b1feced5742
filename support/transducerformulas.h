#pragma once

#include <utility>

// Near-field lengths of transducer apertures and relations between beam
// angles, velocities and apertures. Angles are in degrees. The formulas do
// not check their input: a zero wavelength, frequency, side or angle gives
// infinities or values that are not numbers.

// k max^2 / (4 lambda), max being the longer side of the aperture; k is the
// rectangular factor of the sides' ratio for a rectangular aperture, 1 for
// a round one (whose diameter is then the longer side).
double nearFieldLength(const std::pair<double, double> &sides, double wavelength, bool rectangular);
// The near-field factor of a rectangular aperture with the ratio r of its
// shorter to its longer side (0 < r <= 1): about 0.99 for narrow apertures,
// rising to 1.37 for a square.
double rectangularNearFieldFactor(double ratio);
// scale N + path (1 - p / q), N being the near field of the active aperture
// of a linear array: n elements (n truncated to a whole number) of width w
// with gaps g, elevation h, wavelength velocity / frequency.
double apertureNearField(double elementCount, double width, double elevation, double gap, double frequency,
                         bool rectangular, double velocity, double p, double q, double scale, double path);
// n width + (n - 1) gap.
double apertureLength(unsigned elementCount, double width, double gap);
// D^2 / (4 lambda).
double circularNearField(double diameter, double wavelength);
// p - (q / r) x + x.
double nearFieldOffset(double p, double q, double r, double x);
// The velocity of the second medium by Snell's law:
// velocity1 sin(angle2) / sin(angle1).
double snellVelocity(double angle1, double angle2, double velocity1);
// The distance from (p - q, 0) to the crossing of the beam leaving it at
// angle + 90 degrees with the beam leaving (0, s) at the angle (directions
// measured from the x axis). Throws std::runtime_error for parallel beams.
double beamCrossingDistance(double p, double q, double angle, double s);
