#pragma once

#include "support/pointtypes.h" // the points of the signatures

// The constants and the plane geometry of a probe's position on the part:
// its rotation about the vertical axis in degrees, which is a quarter turn
// (90 or -270 the first way, 270 or -90 the second), axial (0 or a half
// turn, 180 or -180), and where a probe that follows another one stands.
namespace wedgeposition {

// The tolerance of the comparisons of angles and lengths.
constexpr double kTolerance = 1e-6;
constexpr double kHalf = 0.5;
// Degrees of a half turn; an angle r in radians is r * kHalfTurn / kPi degrees.
constexpr double kHalfTurn = 180.0;
constexpr double kPi = 3.14159265358979323846;
// The rotation of a probe that looks along the index axis.
constexpr double kReferenceAngle = 90.0;
constexpr double kFullTurn = 360.0;
// The bounds of the rotation where the part leaves it free, and those of
// the offsets and the spacing.
constexpr double kRotationMinimum = -360.0;
constexpr double kRotationMaximum = 360.0;
constexpr double kOffsetMaximum = 10000.0;
constexpr double kOffsetMinimum = -10000.0;
// Arc factors: half a circumference either way, three quarters of one.
constexpr double kArcMaximumFactor = kPi;
constexpr double kArcMinimumFactor = -kPi;
constexpr double kThreeQuarters = 3.0;

bool isAngleQuarterA(double angle);
bool isAngleQuarterB(double angle);
bool isAngleQuarter(double angle);
bool isAngleZero(double angle);
bool isAngleHalf(double angle);
bool isAngleAxial(double angle);

// The point rotated about the centre by the angle in degrees.
Point2D rotatedAbout(const Point2D &point, const Point2D &centre, double degrees);
// A follower at the spacing from the master at (x, y), along the master's
// index or scan axis, turned with the master (rotation in degrees).
Point2D slaveOffsetAlongIndex(double spacing, double x, double y, double masterRotation);
Point2D slaveOffsetAlongScan(double spacing, double x, double y, double masterRotation);
// Where a follower of the mode stands: 0 along the index axis, 1 along the
// scan axis, the origin for any other mode.
Point2D slavePosition(int mode, double spacing, double x, double y, double masterRotation);
// Its rotation: the master's turned by half a turn for mode 0, the master's
// for mode 1, 0 for any other mode.
double slaveRotation(int mode, double masterRotation);

} // namespace wedgeposition
