// A cursor point on a real TOFD scan: its depth gives the sample at which the
// echo of that depth arrives after the lateral wave, and the point lies below
// the point midway between the two probes, on the scan's one beam. Its beam
// angle and, on the TOFD view over the depth, its ultrasound position follow
// from the depth and the probes' spacing; it follows the scan's times, the
// lateral wave and the probes; and a scan whose range gives depths no place
// logs why, and no number that is none reaches the point.

#include "layerfixture.h"

#include "config/layers/cursorpositioning.h"
#include "config/scantypes/tofdscanconfig.h"

#include "param/enums/viewtype.h"

#include "common/loggederrors.h"

#include <QtMath>

#include <cmath>
#include <functional>

namespace {

using hmi::param::ParamLocker;

class SingleBeamPositioningTest : public TofdLayerTest
{
protected:
    // The lateral wave shows this long after the scan's start time.
    static constexpr double kLateralWaveDelay = 3.0;

    void SetUp() override
    {
        TofdLayerTest::SetUp();
        ParamLocker locker;
        tofd->lateralWavePosition()->setValue(tofd->startTime()->value() + kLateralWaveDelay);
        snapped = tofdGate->point(0);
        loose = tofdFree->point(0);
    }

    double velocity() const { return tofdScan->child(QStringLiteral("soundVelocity"))->variantValue().toDouble(); }
    double spacing() const { return tofd->probeCenterSpacing()->value(); }
    // Both legs of the echo from a depth below the midpoint, in time.
    double legsTime(double depth) const { return 2.0 * std::hypot(depth, spacing() / 2.0) / velocity(); }
    // The echo of a depth arrives after the lateral wave by the time its legs
    // take beyond those of the lateral wave (depth 0); its sample counts the
    // whole samples of the range time before it.
    double shareOfDepth(double depth) const
    {
        const double arrival = tofd->lateralWavePosition()->value() + legsTime(depth) - legsTime(0.0);
        return (arrival - tofd->startTime()->value()) / tofd->rangeTime()->value();
    }
    int sampleOfDepth(double depth) const { return int(std::floor(shareOfDepth(depth) * kTofdSamples)); }
    // The depth whose echo arrives at the start of the sample.
    double depthOfSample(int sample) const
    {
        const double arrival = tofd->startTime()->value() + double(sample) / kTofdSamples * tofd->rangeTime()->value();
        if (arrival <= tofd->lateralWavePosition()->value())
            return 0.0;
        const double legs = arrival - tofd->lateralWavePosition()->value() + legsTime(0.0);
        const double leg = legs * velocity() / 2.0;
        return std::sqrt(leg * leg - spacing() * spacing() / 4.0);
    }
    double angleOfDepth(double depth) const
    {
        return qRadiansToDegrees(std::atan(depth / (spacing() * cursorpositioning::singleBeamDistanceShare)));
    }
    double linearPath(int sample) const
    {
        const SourceScan source(*tofdScan);
        return sample * source.rangeValue() / kTofdSamples + source.startValue();
    }

    // Below the midpoint, on the one beam, with the angle and the ultrasound
    // position of the scan's axis that its place gives.
    void expectPlaced(const CursorMeasurements &point, double depth, int sample) const
    {
        const CursorPointRecord &record = point.record();
        const Point3D midway = tofd->probesMidpoint()->value();
        EXPECT_DOUBLE_EQ(record.x, midway.x());
        EXPECT_DOUBLE_EQ(record.y, midway.y());
        EXPECT_NEAR(record.z, depth, 1e-9);
        EXPECT_EQ(record.beamIndex, 0);
        EXPECT_EQ(record.sampleIndex, sample);
        EXPECT_EQ(record.onData, 1);
        EXPECT_NEAR(record.angle, angleOfDepth(record.z), 1e-9);
        EXPECT_NEAR(record.path, linearPath(sample), 1e-9);
    }

    CursorMeasurements *snapped = nullptr;
    CursorMeasurements *loose = nullptr;
};

TEST_F(SingleBeamPositioningTest, aDepthGivesTheSampleOfItsEchoBelowTheMidpointBetweenTheProbes)
{
    ParamLocker locker;
    ASSERT_EQ(SourceScan(*tofdScan).scanKind(), TofdScanKind);
    ASSERT_EQ(SourceScan(*tofdScan).sampleCount(), kTofdSamples);
    ASSERT_NEAR(spacing(), kTofdSpacing, 1e-6);
    ASSERT_GT(sampleOfDepth(0.0), 0) << "the lateral wave shows after the first sample";
    const double deep = 1000.0;
    ASSERT_GT(shareOfDepth(deep), 1.0) << "beyond the samples";
    const struct
    {
        const char *what;
        bool snaps;
        double depth;
        double placedDepth;
        int sample;
    } cases[] = {
        {"inside, snapped", true, 10.0, 10.0, sampleOfDepth(10.0)},
        {"inside, loose", false, 25.0, 25.0, sampleOfDepth(25.0)},
        {"at the surface: the lateral wave", true, 0.0, 0.0, sampleOfDepth(0.0)},
        {"above the surface", true, -5.0, 0.0, sampleOfDepth(0.0)},
        {"above the surface, loose", false, -5.0, 0.0, sampleOfDepth(0.0)},
        {"below the samples, bound: the last sample", true, deep, deep, kTofdSamples - 1},
        {"below the samples, loose: past the last", false, deep, deep, kTofdSamples},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CursorMeasurements *point = c.snaps ? snapped : loose;
        ASSERT_EQ(LayerProperties::snapToDataOf(point), c.snaps);
        point->setCoordinates(123.0, -45.0, c.depth);
        expectPlaced(*point, c.placedDepth, c.sample);
        EXPECT_EQ(point->sampleIndex()->integerValue(), c.sample);
        EXPECT_NEAR(point->beamAngle()->value(), angleOfDepth(c.placedDepth), 1e-9);
    }
    EXPECT_LE(snapped->beamAngle()->value(), snapped->beamAngle()->maximum());
    EXPECT_GE(snapped->beamAngle()->minimum(), 0.0);
}

TEST_F(SingleBeamPositioningTest, aSampleGivesTheDepthWhoseEchoArrivesThere)
{
    ParamLocker locker;
    const int lateralWave = sampleOfDepth(0.0);
    const struct
    {
        int sample;
        int beam;
        int placedSample;
    } cases[] = {
        {300, 0, 300},
        {lateralWave + 1, 0, lateralWave + 1},
        // Before the lateral wave nothing lies deeper than the surface.
        {lateralWave - 10, 0, lateralWave - 10},
        {0, 0, 0},
        // The scan has one beam.
        {200, 3, 200},
        {kTofdSamples + 20, 0, kTofdSamples - 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "sample " << c.sample << ", beam " << c.beam);
        snapped->setIndexes(c.sample, c.beam);
        const double depth = depthOfSample(c.placedSample);
        expectPlaced(*snapped, depth, c.placedSample);
        if (depth > 0.0) {
            // Placed by that depth, the point finds its sample again.
            snapped->setCoordinates(0.0, 0.0, depth + 1e-9);
            EXPECT_EQ(snapped->record().sampleIndex, c.placedSample);
        }
    }
}

TEST_F(SingleBeamPositioningTest, onTheTofdViewOverTheDepthTheUltrasoundPositionIsTheLengthOfOneLeg)
{
    ParamLocker locker;
    const double leg = kTofdSpacing * cursorpositioning::singleBeamDistanceShare;
    const struct
    {
        const char *what;
        int viewType;
        CursorMeasurements *point;
        bool legPath;
    } cases[] = {
        {"a cursor over the depth", FixedScaleDepthViewType, loose, true},
        {"a gate over the depth: the scan's axis", FixedScaleDepthViewType, snapped, false},
        {"a cursor over the scan's axis", MetalPathViewType, loose, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        static_cast<Parameter::EntryA029 *>(tofdView->viewTypeLeaf())->setValue(ThirtyFourWayChoice(c.viewType));
        ASSERT_EQ(tofdView->viewType(), c.viewType);
        c.point->setIndexes(300, 0);
        const CursorPointRecord &record = c.point->record();
        EXPECT_NEAR(record.path, c.legPath ? std::hypot(record.z, leg) : linearPath(300), 1e-6);
        EXPECT_NEAR(c.point->ultrasoundPosition()->value(), record.path, 1e-12);
        EXPECT_NEAR(record.angle, angleOfDepth(record.z), 1e-9) << "whatever the view";
    }
}

TEST_F(SingleBeamPositioningTest, aPointKeepsItsDepthWhenTheScansTimesOrProbesChange)
{
    struct Change
    {
        const char *what;
        std::function<void()> apply;
        // What the change logs; null for nothing.
        const char *logged;
    };
    const Change changes[] = {
        {"the lateral wave later",
         [this] { tofd->lateralWavePosition()->setValue(tofd->lateralWavePosition()->value() + 1.0); }, nullptr},
        {"a longer range", [this] { tofd->rangePath()->setValueFromVariant(kTofdRange + 20.0); }, nullptr},
        // The fixture's file is no open file.
        {"a later start", [this] { tofd->startPath()->setValue(tofd->startPath()->value() + 4.0); },
         "changed outside any open file"},
        {"the receiver farther", [this] { setSpacing(kTofdSpacing + 20.0); }, nullptr},
    };
    const double depth = 12.0;
    ParamLocker locker;
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        for (CursorMeasurements *point : {snapped, loose})
            point->setCoordinates(0.0, 0.0, depth);
        const int before = snapped->record().sampleIndex;
        const double xBefore = snapped->record().x;
        change.apply();
        if (change.logged) {
            EXPECT_TRUE(tookLoggedError(QLatin1String(change.logged)));
        }
        for (CursorMeasurements *point : {snapped, loose}) {
            expectPlaced(*point, depth, sampleOfDepth(depth));
            EXPECT_NEAR(point->beamAngle()->value(), angleOfDepth(depth), 1e-9);
        }
        EXPECT_TRUE(snapped->record().sampleIndex != before || snapped->record().x != xBefore)
            << "the change moves the point on the data";
    }
}

TEST_F(SingleBeamPositioningTest, probesInOnePlaceLookStraightDownAndARangeWithoutTimeLeavesTheIndexes)
{
    ParamLocker locker;
    setSpacing(0.0);
    ASSERT_NEAR(spacing(), 0.0, 1e-9);
    static_cast<Parameter::EntryA029 *>(tofdView->viewTypeLeaf())->setValue(FixedScaleDepthViewType);
    loose->setCoordinates(0.0, 0.0, 0.0);
    EXPECT_EQ(loose->record().angle, 0.0) << "at the surface";
    loose->setCoordinates(0.0, 0.0, 8.0);
    EXPECT_DOUBLE_EQ(loose->record().angle, 90.0);
    EXPECT_NEAR(loose->record().path, 8.0, 1e-12) << "one leg straight down";
    EXPECT_EQ(loose->record().sampleIndex, sampleOfDepth(8.0));

    snapped->setIndexes(100, 0);
    tofd->rangePath()->setValueFromVariant(0.0);
    ASSERT_EQ(tofd->rangeTime()->value(), 0.0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no time range to place depths in")))
        << "the point follows the range and cannot place its depth";
    // Placed by its coordinates, the point keeps its indexes; by its
    // indexes, its depth.
    const CursorPointRecord placed = snapped->record();
    snapped->setCoordinates(0.0, 0.0, 20.0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no time range to place depths in")));
    EXPECT_EQ(snapped->record().sampleIndex, placed.sampleIndex);
    EXPECT_EQ(snapped->record().beamIndex, placed.beamIndex);
    snapped->setIndexes(40, 0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no time range to place depths in")));
    const CursorPointRecord &record = snapped->record();
    EXPECT_EQ(record.z, 20.0);
    for (double value : {record.x, record.y, record.z, record.path, record.angle})
        EXPECT_TRUE(std::isfinite(value)) << value;
}

} // namespace
