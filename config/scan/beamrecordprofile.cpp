/*
 * Reduces each beam record to a start point and an angle, in record order, and builds the profile
 * from that list.
 */
#include "config/scan/beamrecordprofile.h"

#include <cmath>

QVector<ProfileOrigin> beamProfileOrigins(const BeamRecords &records)
{
    QVector<ProfileOrigin> origins;
    origins.reserve(records.size());
    for (const BeamRecord &record : records) {
        const BeamRecordHalf &side = record.column(1);
        const Point3D start(side.startPoint[0], side.startPoint[1], side.startPoint[2]);
        // Angles run from +z towards +x; a path without length counts as
        // vertical.
        const double angle = std::atan2(side.endPoint[0] - start.x(), side.endPoint[2] - start.z());
        // An end point 10 further along both x and z gives atan2(10, 10), about 0.785 radians; y
        // has no influence on the angle.
        origins.append({start, angle});
    }
    return origins;
}

BeamProfile beamProfileOf(const BeamRecords &records, double halfWidth, double nearDistance, double farDistance)
{
    return makeProfileFromPoints(beamProfileOrigins(records), halfWidth, nearDistance, farDistance);
}
