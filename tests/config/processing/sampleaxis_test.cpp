// The sample axis reads a scan's axis as it is now and converts between
// sample indexes and positions; the gain range of a beam lies between minus
// the gain and the headroom below its maximum.

#include "processingscan.h"

#include "support/hexception.h"

#include <climits>
#include <cmath>

namespace {

using hmi::param::ParamLocker;

TEST_F(ProcessingScanTest, theAxisFollowsTheScanMembersAsTheyAreNow)
{
    EXPECT_EQ(axis->sampleCount(), 101u);
    EXPECT_EQ(axis->beamCount(), 10u);
    EXPECT_EQ(axis->startPosition(), 0.0);
    EXPECT_EQ(axis->endPosition(), 100.0);
    {
        ParamLocker locker;
        scan->start->setValue(10.0);
        scan->samples->setValue(11);
        scan->beams->setValue(3);
        scan->secondCount->setValue(4);
    }
    EXPECT_EQ(axis->startPosition(), 10.0);
    EXPECT_EQ(axis->sampleCount(), 11u);
    EXPECT_EQ(axis->beamCount(), 3u);
    EXPECT_EQ(axis->secondCount(), 4u);
}

TEST_F(ProcessingScanTest, positionsAndIndexesConvertAsTheAxisLies)
{
    // Start 0, end 100, 101 samples.
    EXPECT_EQ(axis->indexOf(50.0), 50);
    EXPECT_NEAR(axis->positionOf(50), 49.50495, 1e-5);
    EXPECT_EQ(axis->indexOf(axis->positionOf(50)), 50);
    EXPECT_EQ(axis->positionOf(0), 0.0);
    EXPECT_EQ(axis->positionOf(101), 100.0);
    // Half a sample spacing picks the nearest index; truncation toward zero
    // keeps index 0 down to 1.5 spacings below the start.
    const struct
    {
        double position;
        int index;
    } cases[] = {{0.0, 0}, {0.49, 0}, {0.51, 1}, {100.0, 100}, {-1.49, 0}, {-1.6, -1}, {150.0, 150}};
    for (const auto &c : cases)
        EXPECT_EQ(axis->indexOf(c.position), c.index) << c.position;
}

// Scans of one sample exist: on an axis of fewer than two samples or
// without length every index lies at the start and every position at 0.
TEST_F(ProcessingScanTest, anAxisOfFewerThanTwoSamplesOrWithoutLengthConvertsToItsStart)
{
    const struct
    {
        const char *what;
        int samples;
        double start;
        double end;
    } cases[] = {
        {"no sample", 0, 10.0, 100.0},
        {"one sample", 1, 10.0, 100.0},
        {"start and end equal", 101, 10.0, 10.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            scan->samples->setValue(c.samples);
            scan->start->setValue(c.start);
            scan->end->setValue(c.end);
        }
        for (int index : {0, 1, 50, -3, INT_MAX}) {
            const double position = axis->positionOf(index);
            EXPECT_TRUE(std::isfinite(position)) << index;
            EXPECT_EQ(position, c.start) << index;
        }
        for (double position : {c.start, c.end, 55.0, -1e300, 1e300})
            EXPECT_EQ(axis->indexOf(position), 0) << position;
    }
}

TEST(SampleIndexOf, positionsThatNoIntHoldsSaturate)
{
    EXPECT_EQ(sampleIndexOf(1e300, 0.0, 1.0, 10), INT_MAX);
    EXPECT_EQ(sampleIndexOf(-1e300, 0.0, 1.0, 10), INT_MIN);
    EXPECT_EQ(sampleIndexOf(std::nan(""), 0.0, 1.0, 10), 0);
    EXPECT_EQ(sampleIndexOf(1.0, 5.0, 5.0, 10), 0) << "an axis without length";
    EXPECT_EQ(sampleIndexOf(2.5, 0.0, 10.0, 11), 3);
}

TEST(MinimumSampleSpan, theLargerOfTheRawSpanAndTheAxisShare)
{
    EXPECT_EQ(minimumSampleSpan(1, 100), 16);
    EXPECT_EQ(minimumSampleSpan(4, 100), 4);
    EXPECT_EQ(minimumSampleSpan(5, 100), 4);
    EXPECT_EQ(minimumSampleSpan(16, 8000), 40);
    // A second count of 0 reads as 1.
    EXPECT_EQ(minimumSampleSpan(0, 100), 16);
}

TEST_F(ProcessingScanTest, theGainRangeReachesFromMinusTheGainToTheHeadroom)
{
    double lower = 1.0;
    double upper = 1.0;
    axis->gainRange(3, &lower, &upper);
    EXPECT_EQ(lower, -20.0);
    EXPECT_EQ(upper, 60.0);
    {
        ParamLocker locker;
        scan->gain->setValue(75.0);
    }
    axis->gainRange(0, &lower, &upper);
    EXPECT_EQ(lower, -75.0);
    EXPECT_EQ(upper, 5.0);
}

TEST_F(ProcessingScanTest, anAxisWithoutItsScanIsAClearError)
{
    double lower = 1.0;
    double upper = 2.0;
    {
        ParamLocker locker;
        delete scan;
    }
    axis->gainRange(0, &lower, &upper);
    EXPECT_EQ(lower, 1.0);
    EXPECT_EQ(upper, 2.0);
    try {
        axis->sampleCount();
        ADD_FAILURE() << "no exception";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
    ParamLocker locker;
    hmi::param::Param loose(root(), QStringLiteral("loose"));
    EXPECT_THROW(SampleAxis(&loose).endPosition(), HException);
}

} // namespace
