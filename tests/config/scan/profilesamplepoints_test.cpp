// Where the stored samples of a scan's beams lie along their axes, and the
// sample counts whose points are not made.

#include "config/probe/probeconfig.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/profilesamplepoints.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/intvalueleaf.h"

#include "common/probewedge.h"
#include "sixteenbeamscanfixture.h"

#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// For five points the step is (5 - 1) / 4 = 1 in x and (10 - 2) / 4 = 2 in y, with both ends
// included. A count of one yields the near point alone, the case in which a division by count - 1
// would fail.
TEST(ProfileSamplePointsAlongASegment, theCountSpreadsEvenlyFromTheNearToTheFarPoint)
{
    const Point2D nearPoint(1.0, 2.0);
    const Point2D farPoint(5.0, 10.0);
    const struct
    {
        unsigned count;
        std::vector<Point2D> points;
    } cases[] = {
        {0, {}},
        {1, {{1.0, 2.0}}},
        {2, {{1.0, 2.0}, {5.0, 10.0}}},
        {5, {{1.0, 2.0}, {2.0, 4.0}, {3.0, 6.0}, {4.0, 8.0}, {5.0, 10.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        // One point is already in the list, so a function that cleared or overwrote it would be
        // caught; the results are therefore read from index 1 on.
        QVector<Point2D> points = {Point2D(-1.0, -1.0)};
        ProfileSamplePoints::appendPoints(nearPoint, farPoint, c.count, points);
        ASSERT_EQ(points.size(), int(c.points.size()) + 1) << "appended after what was there";
        for (int i = 0; i < int(c.points.size()); ++i) {
            EXPECT_DOUBLE_EQ(points[i + 1].x(), c.points[i].x()) << i;
            EXPECT_DOUBLE_EQ(points[i + 1].y(), c.points[i].y()) << i;
        }
    }
}

class ProfileSamplePointsTest : public SixteenBeamScanFixture
{
protected:
    static hmi::param::Param *member(ScanConfig *scan, const char *name)
    {
        return scan->element()->child(QString::fromLatin1(name));
    }
};

// The expected number comes from the scan's own count member instead of a constant, so the test
// holds for whatever count the scan's settings produce.
TEST_F(ProfileSamplePointsTest, theScansPointsFollowItsStoredSampleCount)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *samples = dynamic_cast<ProfileSamplePoints *>(member(scan, "recordSamplePoints"));
    ASSERT_TRUE(samples);
    ParamLocker locker;
    const unsigned count = static_cast<Leaf *>(member(scan, "computedIntH"))->variantValue().toUInt();
    // The points are computed on demand, so the update must come before the dirty flag and the
    // points are looked at; a member still dirty afterwards could not be computed.
    samples->updateIfNeeded();
    ASSERT_FALSE(samples->isDirty()) << samples->errorText().toStdString();
    EXPECT_EQ(samples->points().size(), 16 * int(count));
    EXPECT_TRUE(samples->isValid());
}

// The scan supplies the real beam geometry while the sample count is a member made here, so that
// counts at and beyond the limit can be set directly.
TEST_F(ProfileSamplePointsTest, eachBeamHasItsCountOnItsAxisAndACountBeyondTheLimitIsRefused)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    auto *table = static_cast<ProbeDependentArrayParam *>(member(scan, "beamGeometryTable"));
    table->updateIfNeeded();
    ASSERT_FALSE(table->isDirty()) << table->errorText().toStdString();
    const BeamProfile profile = table->profile();
    ASSERT_EQ(profile.size(), 16);
    // Starts at 7, so the first case's 3 is already a change of the input.
    auto *count = new hmi::param::IntValueLeaf(scan->element(), QStringLiteral("sampleCountUnderTest"), 7u);
    auto *samples = new ProfileSamplePoints(scan->element(), QStringLiteral("samplesUnderTest"), table, count);
    // The order matters: the valid 2 comes after two refused counts and shows that the member
    // recovers once its input is acceptable again. 4294967295 is the largest 32-bit unsigned
    // number and would turn into -1 as an int.
    const struct
    {
        unsigned count;
        bool valid;
    } cases[] = {{3u, true},
                 {1u, true},
                 {0u, true},
                 {ProfileSamplePoints::kMostSamples, true},
                 {ProfileSamplePoints::kMostSamples + 1, false},
                 {4294967295u, false},
                 {2u, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(count->setValue(c.count));
        samples->updateIfNeeded();
        EXPECT_EQ(samples->isDirty(), !c.valid);
        QString message = QStringLiteral("");
        EXPECT_EQ(samples->isValid(&message), c.valid);
        // The refusal has to state the limit itself, and an accepted count must not mention it.
        EXPECT_EQ(message.contains(QString::number(ProfileSamplePoints::kMostSamples)), !c.valid)
            << message.toStdString();
        // A refused count leaves no points from the case before it, and skipping the rest keeps
        // the huge counts out of the int arithmetic below.
        if (!c.valid) {
            EXPECT_TRUE(samples->points().isEmpty());
            continue;
        }
        ASSERT_EQ(samples->points().size(), 16 * int(c.count));
        // Without points there is no first or last one: the index of the last would be (0 + 1) * 0
        // - 1 = -1.
        if (c.count == 0)
            continue;
        for (int beam = 0; beam < 16; ++beam) {
            SCOPED_TRACE(beam);
            // Points lie beam after beam, so with a count of 3 beam 2 owns the indices 6 to 8.
            const Point2D first = samples->points().at(beam * int(c.count));
            const Point2D last = samples->points().at((beam + 1) * int(c.count) - 1);
            // The sample points are two-dimensional: their y is the z of the beam's
            // three-dimensional point.
            EXPECT_NEAR(first.x(), profile[beam].nearPoint.x(), 1e-9);
            EXPECT_NEAR(first.y(), profile[beam].nearPoint.z(), 1e-9);
            // With a single sample, first and last are the same point, and that is the near end.
            const Point3D &end = c.count == 1 ? profile[beam].nearPoint : profile[beam].farPoint;
            EXPECT_NEAR(last.x(), end.x(), 1e-9);
            EXPECT_NEAR(last.y(), end.z(), 1e-9);
        }
    }
    // The samples go before the count they were built on, so they never refer to a deleted input.
    delete samples;
    delete count;
}

} // namespace
