// The beam profile of a scan's beam records: each beam from the start of its
// receiving path in the direction of that path.

#include "config/scan/beamrecordprofile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace beamrecordprofiletest {

BeamRecord beamFrom(const Point3D &start, const Point3D &end)
{
    BeamRecord record;
    BeamRecordHalf &receive = record.column(1);
    for (int i = 0; i < 3; ++i) {
        receive.startPoint[i] = start[i];
        receive.endPoint[i] = end[i];
    }
    // The transmitting side is not the beam's.
    record.column(0).endPoint[0] = -100.0;
    return record;
}

TEST(BeamRecordProfile, eachBeamStartsAtItsReceivingEntryAndRunsAlongItsPath)
{
    const BeamRecords records{beamFrom({1.0, 2.0, 0.0}, {4.0, 2.0, 4.0}), beamFrom({3.0, 2.0, 0.0}, {3.0, 2.0, 5.0}),
                              beamFrom({5.0, 2.0, 0.0}, {5.0, 2.0, 0.0})};
    const QVector<ProfileOrigin> origins = beamProfileOrigins(records);
    ASSERT_EQ(origins.size(), 3);
    EXPECT_EQ(origins[0].point, Point3D(1.0, 2.0, 0.0));
    EXPECT_DOUBLE_EQ(origins[0].angle, std::atan2(3.0, 4.0));
    EXPECT_EQ(origins[1].angle, 0.0);
    EXPECT_EQ(origins[2].angle, 0.0); // no length: vertical

    const BeamProfile profile = beamProfileOf(records, 1.0, 0.0, 5.0);
    ASSERT_EQ(profile.size(), 3);
    EXPECT_TRUE(profile[0].farPoint.isApprox(Point3D(4.0, 2.0, 4.0)));
    EXPECT_TRUE(profile[1].farPoint.isApprox(Point3D(3.0, 2.0, 5.0)));
    EXPECT_TRUE(profile[0].endPoint.isApprox(Point3D(2.0, 2.0, 0.0)));
    EXPECT_TRUE(beamProfileOf({}, 1.0, 0.0, 5.0).isEmpty());
}

} // namespace beamrecordprofiletest
