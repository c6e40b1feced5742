#pragma once

#include "config/scan/beamrecord.h" // the records are read by value
#include "support/beamprofile.h"    // the profile is returned by value

// The beam profile of a scan from its beam records. A beam starts where its
// receiving path enters the part (the path's start point) and runs in the
// direction of that path, towards its end point.
QVector<ProfileOrigin> beamProfileOrigins(const BeamRecords &records);
// makeProfileFromPoints over the beams' origins: the axis of each beam from
// nearDistance to farDistance, a single beam halfWidth wide on either side.
BeamProfile beamProfileOf(const BeamRecords &records, double halfWidth, double nearDistance, double farDistance);
