#pragma once

// The angles of a ray crossing the contact face between a wedge and a part,
// by Snell's law. Angles in degrees from the face normal.
namespace snellangles {

// The angle given where no transmitted ray exists: at and beyond the sine
// limit, and for the critical angle of a slower second medium.
constexpr double kGrazingAngle = 90.0;
// Ratios within this of 0 give 0, velocities within this are equal.
constexpr double kTolerance = 1e-9;

// The angle in the second medium of a ray meeting the face at the angle in
// the first: asin(to sin(angle) / from). 0 for a negative ratio, one near 0
// or one that is not a number; the grazing angle when the ratio reaches 1.
double transmittedAngle(double angle, double fromVelocity, double toVelocity);

// The incidence angle in the first medium beyond which nothing enters the
// second: asin(incident / refracted); the grazing angle when the first
// medium is not the slower one (equal velocities included).
double criticalAngle(double incidentVelocity, double refractedVelocity);

} // namespace snellangles
