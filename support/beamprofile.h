#pragma once

#include "support/profilesegment.h" // the profile is passed by value

// Building a scan's beam profile and locating a position of the part on it:
// which beam covers the position (x, z) and at which sample along that beam
// it lies. Pure functions; a position outside the profile is answered by -1
// indexes, never by an exception. The lookups need at least one segment.

// The origin point and the beam angle (radians) of one beam.
struct ProfileOrigin
{
    Point3D point;
    double angle;
};

// count vertical columns of width pitch centred on x0 + i pitch, from zNear
// to zFar, at height y.
BeamProfile makeRegularProfile(double x0, double pitch, double y, double zNear, double zFar, int count);
// One segment per origin, its axis from near to far along the beam, its
// boundaries half-way to the neighbours (a single beam spans its origin's
// x +- halfWidth).
BeamProfile makeProfileFromPoints(const QVector<ProfileOrigin> &origins, double halfWidth, double nearDistance,
                                  double farDistance);

// The segment whose boundaries enclose the point; the outermost segments
// take everything beyond the ends. segmentScale sets the unit of the first
// estimate (the segment count makes it an index).
int findProfileSegment(const Point2D &point, const BeamProfile &profile, unsigned segmentScale);
// sampleCount times the point's place between the segment's near and far
// lines, truncated; sampleCount on the far line, not clamped.
int segmentSampleIndex(const Point2D &point, int segmentIndex, const BeamProfile &profile, unsigned sampleCount);
// The point kept between the outer boundary rays: moved onto the nearer
// one when either flag is set, else left with inside false.
Point2D clampToProfileSides(const Point2D &point, const BeamProfile &profile, bool *inside, bool clampA, bool clampB);
// The point kept between the segment's near and far lines, likewise.
Point2D clampToSegmentDepth(const Point2D &point, const ProfileSegment &segment, bool *inside, bool clamp);

// Locates (x, z) on the profile. clampAll moves a point outside into the
// profile across and along the beams, clampSides only across them. Inside
// the beams x and z become the located place; outside the side rays both
// indexes are -1, outside the near-far band the sample index is -1, and x
// and z are left. A position that is not a finite number lies outside.
void projectOntoProfile(double *x, double *z, int *sampleIndex, int *segmentIndex, const BeamProfile &profile,
                        bool clampAll, bool clampSides, unsigned segmentScale, unsigned sampleCount);
