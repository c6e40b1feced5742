#pragma once

// The arithmetic by which a view frame turns a view's range into the values
// of its rulers: the depth along a beam on a flat or curved part, the unit
// rescale of wide ranges, and the order of the two ends. Pure functions, so
// that the frame's slots only gather their inputs.
namespace rulervalues {

// Millimetre ranges wider than this are shown in metres.
constexpr double metreRescaleThreshold = 10000.0;
constexpr double millimetresPerMetre = 1000.0;
// Millimetres to inches, for the imperial unit system.
constexpr double imperialFactor = 1.0 / 25.4;
// The ruler's linear map runs from fraction 0 to this; also the fraction at
// which the palette window ends and the constant of the curved-part leg.
constexpr double linearEndPosition = 1.0;
// Equal ends are parted by the increment, which stays within the
// tolerance: a ruler whose ends are nearer than it gets no linear map. The
// tolerance is also that of the palette range writes.
constexpr double equalEndsIncrement = 1e-6;
constexpr double equalEndsTolerance = 1e-5;

// b - sqrt(a² + b² - 2ab·cos(angle)), the argument of the root clamped at
// 0, so that rounding never turns a grazing beam into no value.
double cosineRuleOffset(double a, double b, double angle);

// The depth of a distance x along a beam at the angle (radians) that
// crosses a part of outer radius and wall thickness, leg by leg. False, and
// x unchanged, when the radius or the leg length is not positive.
bool curvedPartDepth(double &x, double radius, double thickness, double angle);

// Divides a millimetre range wider than metreRescaleThreshold, and the
// origin, into metres; other units stay. An inch range stays in inches
// however wide: the unit table holds no larger imperial length (its
// centimetre is neither larger nor imperial). Returns the unit before the
// call.
int rescaleRulerUnit(float &first, float &second, double &origin, int &unit);

// Equal ends are parted by equalEndsIncrement; ends that run downwards are
// swapped and reversed is set.
void orderEnds(float &first, float &second, bool &reversed);

} // namespace rulervalues
