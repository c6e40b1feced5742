/*
 * Builds fans of beams in the x-z plane and maps a point of that plane to a beam and a sample
 * along it. The two makers fill each segment's side boundaries and its near and far points,
 * storing sines and cosines so that lookups need no trigonometry. projectOntoProfile then works in
 * a fixed order: limit the point to the outer sides, find its segment, limit it to that segment's
 * depth, and scale the depth to a sample. The side and segment steps read the first and last beam,
 * so a profile must not be empty there.
 */
#include "support/beamprofile.h"

#include "support/orientation.h"

#include <cmath>
#include <limits>

namespace beamprofile {

// A directed line of the x-z plane: a point and a unit direction.
struct ProfileLine
{
    Point2D point;
    Point2D direction;
};

Point2D inPlane(const Point3D &p)
{
    return Point2D(p.x(), p.z());
}

ProfileLine startBoundary(const ProfileSegment &s)
{
    // Angles are measured from the z axis, hence sine for x and cosine for z: angle 0 points along
    // (0, 1).
    return {inPlane(s.startPoint), Point2D(s.startSin, s.startCos)};
}

ProfileLine endBoundary(const ProfileSegment &s)
{
    return {inPlane(s.endPoint), Point2D(s.endSin, s.endCos)};
}

// The lines across the axis through its near and far points; a point is
// before one when it lies at or before that point along the axis.
ProfileLine nearLine(const ProfileSegment &s)
{
    // The axis direction (sin, cos) turned by a right angle, in the sense that puts smaller depths
    // on the left. At angle 0 it is (-1, 0), and points of lower z lie to its left.
    return {inPlane(s.nearPoint), Point2D(-s.axisCos, s.axisSin)};
}

ProfileLine farLine(const ProfileSegment &s)
{
    return {inPlane(s.farPoint), Point2D(-s.axisCos, s.axisSin)};
}

bool isBefore(const Point2D &p, const ProfileLine &line)
{
    return isLeftOfDirection(p, line.point, line.direction);
}

double distanceTo(const Point2D &p, const ProfileLine &line)
{
    return distanceToLine(p, line.point, line.direction);
}

// The foot of the perpendicular from p on the line.
Point2D projectOntoLine(const Point2D &p, const ProfileLine &line)
{
    // Needs a unit direction; any other length would scale the foot's offset by its square.
    return line.point + line.direction * (p - line.point).dot(line.direction);
}

bool isAscending(const BeamProfile &profile)
{
    // A single beam, or ends at equal x, counts as ascending. Callers use this to pick boundaries
    // by x whichever way the beams are stored.
    return profile.first().nearPoint.x() <= profile.last().nearPoint.x();
}

// Keeps p between the line a it must not be before and the line b it must
// be before. The worker of both the side and the depth clamps.
Point2D clampBetweenLines(const Point2D &p, const ProfileLine &a, const ProfileLine &b, bool *inside, bool clamp)
{
    *inside = true;
    // A point exactly on a counts as before it and so as outside, while one on b is inside. With
    // clamping, inside stays true because the returned point has been moved.
    if (isBefore(p, a)) {
        if (!clamp) {
            *inside = false;
            return p;
        }
        const Point2D onA = projectOntoLine(p, a);
        // The lines need not be parallel, so the foot on a can already lie past b; it is then
        // projected once more, onto b.
        return isBefore(onA, b) ? onA : projectOntoLine(onA, b);
    }
    if (!isBefore(p, b)) {
        if (!clamp) {
            *inside = false;
            return p;
        }
        return projectOntoLine(p, b);
    }
    return p;
}

Point2D clampBetweenRays(const Point2D &p, const ProfileLine &first, const ProfileLine &last, bool *inside, bool clamp)
{
    return clampBetweenLines(p, first, last, inside, clamp);
}

Point2D clampBetweenDepthLines(const Point2D &p, const ProfileSegment &segment, bool *inside, bool clamp)
{
    return clampBetweenLines(p, nearLine(segment), farLine(segment), inside, clamp);
}

// truncate(scale * part / (part + rest)) limited to [0, limit]; 0 when both
// distances are 0. The comparisons run on the double so that no value out of
// the integer range is converted.
int scaledFraction(double part, double rest, double scale, int limit)
{
    const double total = part + rest;
    if (total == 0.0)
        return 0;
    const double estimate = std::trunc(scale * part / total);
    // Written as a negated less-than so that an estimate that is not a number also ends at the
    // limit. Part 3, rest 7 and scale 10 give 3.
    if (!(estimate < double(limit)))
        return limit;
    return estimate < 0.0 ? 0 : int(estimate);
}

void setAngle(double angle, double *stored, double *cosine, double *sine)
{
    *stored = angle;
    *cosine = std::cos(angle);
    *sine = std::sin(angle);
}

Point3D alongBeam(const ProfileOrigin &origin, double distance)
{
    // y is left as it is: distance 10 at angle pi/6 moves the point by 5 in x and about 8.66 in z.
    return origin.point + distance * Point3D(std::sin(origin.angle), 0.0, std::cos(origin.angle));
}

} // namespace beamprofile

BeamProfile makeRegularProfile(double x0, double pitch, double y, double zNear, double zFar, int count)
{
    // A negative count gives an empty profile rather than an invalid size.
    BeamProfile profile(qMax(count, 0));
    const double half = 0.5 * pitch;
    for (int i = 0; i < profile.size(); ++i) {
        ProfileSegment &s = profile[i];
        const double centre = i * pitch + x0;
        // Half a pitch to either side makes neighbours share a boundary: with x0 10 and pitch 2,
        // beam 0 spans 9 to 11 and beam 1 spans 11 to 13. A negative pitch stores the beams in
        // descending x.
        s.startPoint = Point3D(centre - half, y, zNear);
        s.endPoint = Point3D(centre + half, y, zNear);
        beamprofile::setAngle(0.0, &s.startAngle, &s.startCos, &s.startSin);
        beamprofile::setAngle(0.0, &s.endAngle, &s.endCos, &s.endSin);
        beamprofile::setAngle(0.0, &s.axisAngle, &s.axisCos, &s.axisSin);
        s.nearPoint = Point3D(centre, y, zNear);
        s.farPoint = Point3D(centre, y, zFar);
    }
    return profile;
}

BeamProfile makeProfileFromPoints(const QVector<ProfileOrigin> &origins, double halfWidth, double nearDistance,
                                  double farDistance)
{
    const int n = origins.size();
    BeamProfile profile(n);
    for (int i = 0; i < n; ++i) {
        ProfileSegment &s = profile[i];
        beamprofile::setAngle(origins[i].angle, &s.axisAngle, &s.axisCos, &s.axisSin);
        s.nearPoint = beamprofile::alongBeam(origins[i], nearDistance);
        s.farPoint = beamprofile::alongBeam(origins[i], farDistance);
    }
    // One beam has no neighbour to derive a joint from, so halfWidth is used here; with two or
    // more beams it has no effect.
    if (n == 1) {
        const ProfileOrigin &only = origins.first();
        ProfileSegment &s = profile[0];
        s.startPoint = only.point - Point3D(halfWidth, 0.0, 0.0);
        s.endPoint = only.point + Point3D(halfWidth, 0.0, 0.0);
        beamprofile::setAngle(only.angle, &s.startAngle, &s.startCos, &s.startSin);
        beamprofile::setAngle(only.angle, &s.endAngle, &s.endCos, &s.endSin);
        return profile;
    }
    if (n == 0)
        return profile;
    // The outer boundaries lie as far beyond the end beams as the joints lie
    // between them.
    ProfileSegment &first = profile.first();
    // Origins at x 0 and 10 with angles 0 and 0.2 put this boundary at x -5 with angle -0.1. It
    // reads origins[1], which is why the counts 0 and 1 have returned before.
    first.startPoint = origins[0].point - 0.5 * (origins[1].point - origins[0].point);
    beamprofile::setAngle(origins[0].angle - 0.5 * (origins[1].angle - origins[0].angle), &first.startAngle,
                          &first.startCos, &first.startSin);
    for (int i = 0; i + 1 < n; ++i) {
        const Point3D joint = 0.5 * (origins[i].point + origins[i + 1].point);
        const double jointAngle = 0.5 * (origins[i].angle + origins[i + 1].angle);
        ProfileSegment &before = profile[i];
        ProfileSegment &after = profile[i + 1];
        // Both neighbours get the same point and mean angle, so no gap or overlap arises between
        // them: origins at x 0 and 10 with angles 0 and 0.2 meet at x 5 with angle 0.1.
        before.endPoint = joint;
        after.startPoint = joint;
        beamprofile::setAngle(jointAngle, &before.endAngle, &before.endCos, &before.endSin);
        beamprofile::setAngle(jointAngle, &after.startAngle, &after.startCos, &after.startSin);
    }
    ProfileSegment &last = profile.last();
    last.endPoint = origins[n - 1].point + 0.5 * (origins[n - 1].point - origins[n - 2].point);
    beamprofile::setAngle(origins[n - 1].angle + 0.5 * (origins[n - 1].angle - origins[n - 2].angle), &last.endAngle,
                          &last.endCos, &last.endSin);
    return profile;
}

int findProfileSegment(const Point2D &point, const BeamProfile &profile, unsigned segmentScale)
{
    const int n = profile.size();
    const bool ascending = beamprofile::isAscending(profile);
    const double dFirst = beamprofile::distanceTo(point, beamprofile::startBoundary(profile.first()));
    const double dLast = beamprofile::distanceTo(point, beamprofile::endBoundary(profile.last()));
    // The share of the way across the fan, times the scale, gives the starting index: 2.5 of 4
    // with scale 4 starts at segment 2. A poor estimate costs extra steps in the walks below.
    int k = beamprofile::scaledFraction(dFirst, dLast, double(segmentScale), n - 1);
    // The estimate is exact for evenly spread beams; walk to the segment
    // whose boundaries enclose the point, first past the far side, then back.
    const auto farSide = [&](int i) {
        // The boundary towards larger x, which is the end of a segment in an ascending profile and
        // its start in a descending one.
        return ascending ? beamprofile::endBoundary(profile[i]) : beamprofile::startBoundary(profile[i]);
    };
    const auto nearSide = [&](int i) {
        return ascending ? beamprofile::startBoundary(profile[i]) : beamprofile::endBoundary(profile[i]);
    };
    while (!beamprofile::isBefore(point, farSide(k))) {
        // Stops at the outermost segment, so a point beyond the profile gets that one and k stays
        // a valid index.
        if (ascending ? k >= n - 1 : k < 1)
            break;
        k += ascending ? 1 : -1;
    }
    // A point exactly on a shared joint counts as before it, so it moves back to the neighbour at
    // smaller x.
    while (beamprofile::isBefore(point, nearSide(k))) {
        if (ascending ? k < 1 : k >= n - 1)
            break;
        k += ascending ? -1 : 1;
    }
    return k;
}

int segmentSampleIndex(const Point2D &point, int segmentIndex, const BeamProfile &profile, unsigned sampleCount)
{
    const ProfileSegment &s = profile.at(segmentIndex);
    const double dNear = beamprofile::distanceTo(point, beamprofile::nearLine(s));
    const double dFar = beamprofile::distanceTo(point, beamprofile::farLine(s));
    // Both distances vanish together when the near and far lines meet at the point, and the
    // division would be 0 / 0.
    if (dNear + dFar == 0.0)
        return 0;
    // With 900 samples, a point 15 past the near line and 30 short of the far line gives 300. A
    // point on the far line gives sampleCount itself.
    const double index = std::trunc(double(sampleCount) * dNear / (dNear + dFar));
    // Both distances are unsigned, so the index stays within the count; a
    // position that is not a number gives 0.
    return index >= 0.0 ? int(qMin(index, double(std::numeric_limits<int>::max()))) : 0;
}

Point2D clampToProfileSides(const Point2D &point, const BeamProfile &profile, bool *inside, bool clampA, bool clampB)
{
    const bool ascending = beamprofile::isAscending(profile);
    const ProfileSegment &first = profile.first();
    const ProfileSegment &last = profile.last();
    // The outer line at smaller x comes first whatever the storage order, because the clamp
    // expects a point to pass the first line before the second.
    const beamprofile::ProfileLine outerFirst =
        ascending ? beamprofile::startBoundary(first) : beamprofile::endBoundary(last);
    const beamprofile::ProfileLine outerLast =
        ascending ? beamprofile::endBoundary(last) : beamprofile::startBoundary(first);
    // Either flag alone is enough to move the point onto the nearer side.
    return beamprofile::clampBetweenRays(point, outerFirst, outerLast, inside, clampA || clampB);
}

Point2D clampToSegmentDepth(const Point2D &point, const ProfileSegment &segment, bool *inside, bool clamp)
{
    return beamprofile::clampBetweenDepthLines(point, segment, inside, clamp);
}

void projectOntoProfile(double *x, double *z, int *sampleIndex, int *segmentIndex, const BeamProfile &profile,
                        bool clampAll, bool clampSides, unsigned segmentScale, unsigned sampleCount)
{
    *sampleIndex = -1;
    *segmentIndex = -1;
    // Infinite or undefined coordinates would make the side tests and distances meaningless, so
    // both indices stay -1 and the point is untouched.
    if (!std::isfinite(*x) || !std::isfinite(*z))
        return;
    bool insideSides = false;
    // The sides come first because the depth lines belong to one segment, which can be looked up
    // only once the point is within the fan.
    const Point2D onSides = clampToProfileSides(Point2D(*x, *z), profile, &insideSides, clampAll, clampSides);
    if (!insideSides)
        return;
    *segmentIndex = findProfileSegment(onSides, profile, segmentScale);
    bool insideDepth = false;
    // clampSides has no say in depth: without clampAll, a point too shallow or too deep is
    // rejected rather than moved.
    const Point2D placed = clampToSegmentDepth(onSides, profile.at(*segmentIndex), &insideDepth, clampAll);
    // A rejected depth still leaves the segment index set, with sampleIndex at -1 and x and z
    // unchanged; callers can tell it from a miss at the sides, where both indices are -1.
    if (!insideDepth)
        return;
    *x = placed.x();
    *z = placed.y();
    *sampleIndex = segmentSampleIndex(placed, *segmentIndex, profile, sampleCount);
}
