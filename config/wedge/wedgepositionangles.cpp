/*
 * Classifies rotations in degrees and works out where a following probe stands and how it is
 * turned. The predicates compare with fixed angles within kTolerance and reduce nothing modulo a
 * turn, so 90 and -270 pass as the first quarter turn while 450 does not. slavePosition and
 * slaveRotation branch on the same mode numbers, so a new mode needs a case in both.
 */
#include "config/wedge/wedgepositionangles.h"

#include "support/fuzzycompare.h"

#include <cmath>

namespace wedgeposition {

namespace {

bool isAngle(double angle, double first, double second)
{
    return fuzzyEqual(angle, first, kTolerance) || fuzzyEqual(angle, second, kTolerance);
}

} // namespace

bool isAngleQuarterA(double angle)
{
    return isAngle(angle, kReferenceAngle, kReferenceAngle - kFullTurn);
}

bool isAngleQuarterB(double angle)
{
    return isAngle(angle, kFullTurn - kReferenceAngle, -kReferenceAngle);
}

bool isAngleQuarter(double angle)
{
    return isAngleQuarterA(angle) || isAngleQuarterB(angle);
}

bool isAngleZero(double angle)
{
    return fuzzyEqual(angle, 0.0, kTolerance);
}

bool isAngleHalf(double angle)
{
    return isAngle(angle, kHalfTurn, -kHalfTurn);
}

bool isAngleAxial(double angle)
{
    return isAngleZero(angle) || isAngleHalf(angle);
}

Point2D rotatedAbout(const Point2D &point, const Point2D &centre, double degrees)
{
    const double theta = degrees * kPi / kHalfTurn;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return Point2D(centre.x() + dx * std::cos(theta) - dy * std::sin(theta),
                   centre.y() + dx * std::sin(theta) + dy * std::cos(theta));
}

Point2D slaveOffsetAlongIndex(double spacing, double x, double y, double masterRotation)
{
    // A master at 90 gives a turn of 0, so the follower stands at (x + spacing, y); a master at 0
    // turns it to (x, y + spacing).
    return rotatedAbout(Point2D(x + spacing, y), Point2D(x, y), kReferenceAngle - masterRotation);
}

Point2D slaveOffsetAlongScan(double spacing, double x, double y, double masterRotation)
{
    return rotatedAbout(Point2D(x, y + spacing), Point2D(x, y), kReferenceAngle - masterRotation);
}

Point2D slavePosition(int mode, double spacing, double x, double y, double masterRotation)
{
    if (mode == 0)
        return slaveOffsetAlongIndex(spacing, x, y, masterRotation);
    if (mode == 1)
        return slaveOffsetAlongScan(spacing, x, y, masterRotation);
    return Point2D(0.0, 0.0);
}

double slaveRotation(int mode, double masterRotation)
{
    // std::fmod keeps the sign of its first argument: 270 becomes 450 and then 90, while -270
    // becomes -90.
    if (mode == 0)
        return std::fmod(masterRotation + kHalfTurn, kFullTurn);
    if (mode == 1)
        return masterRotation;
    return 0.0;
}

} // namespace wedgeposition
