// The per-beam peaks behind the profile lines: the lowest, highest and mean
// peak over the frames counted, the same frame drawn again counted once, a
// new generation or another depth scale starting anew, the depths of the
// peaks on a depth scale, and frames too short for their beams.
#include "views/types/beamprofiletracker.h"

#include "document/frames/sampleblock.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using PeakRecord = std::array<quint32, 4>;

constexpr int kSamplesPerBeam = 3;

// Two beams of three samples at the scan position; beam b holds its peak at
// sample b, with the sign given (peaks count by their magnitude).
SampleBlock twoBeamFrame(qint32 scanPosition, qint16 first, qint16 second)
{
    SampleBlock block = SampleBlock::owning(2 * kSamplesPerBeam, 1, scanPosition, 0);
    qint16 *samples = block.mutableSamples();
    samples[0] = first;
    samples[kSamplesPerBeam + 1] = second;
    return block;
}

TEST(BeamProfileTracker, eachBeamKeepsItsLowestHighestAndMeanPeakOverTheFramesCounted)
{
    struct Step
    {
        const char *what;
        SampleBlock frame;
        int generation;
        double depthScale;
        PeakRecord first;
        PeakRecord second;
    };
    // Records: lowest, highest, mean, current.
    const Step steps[] = {
        {"the first frame", twoBeamFrame(0, 10, -40), 0, 0.0, {10, 10, 10, 10}, {40, 40, 40, 40}},
        {"a second frame", twoBeamFrame(1, 30, 20), 0, 0.0, {10, 30, 20, 30}, {20, 40, 30, 20}},
        {"the second frame drawn again", twoBeamFrame(1, 30, 20), 0, 0.0, {10, 30, 20, 30}, {20, 40, 30, 20}},
        {"a third frame", twoBeamFrame(2, -5, 60), 0, 0.0, {5, 30, 15, 5}, {20, 60, 40, 60}},
        {"a new generation", twoBeamFrame(2, -5, 60), 1, 0.0, {5, 5, 5, 5}, {60, 60, 60, 60}},
        // Sample i of three at (i + 0.5) / 3 of the scale.
        {"by depth: a count anew", twoBeamFrame(3, -5, 60), 1, 300.0, {50, 50, 50, 50}, {150, 150, 150, 150}},
        {"by depth, the first beam's peak at sample 1",
         twoBeamFrame(4, 0, 60),
         1,
         300.0,
         {50, 150, 100, 150},
         {150, 150, 150, 150}},
        {"by level again: a count anew", twoBeamFrame(5, 10, 20), 1, 0.0, {10, 10, 10, 10}, {20, 20, 20, 20}},
    };
    BeamProfileTracker tracker;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        tracker.setDepthScale(step.depthScale);
        const auto records = tracker.profileOf(step.frame, 2, kSamplesPerBeam, step.generation);
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(records[0], step.first);
        EXPECT_EQ(records[1], step.second);
    }
}

TEST(BeamProfileTracker, aFrameShorterThanItsBeamsOrNoBeamsGiveNoRecords)
{
    BeamProfileTracker tracker;
    EXPECT_TRUE(tracker.profileOf(twoBeamFrame(0, 10, 20), 3, kSamplesPerBeam, 0).isEmpty());
    EXPECT_TRUE(tracker.profileOf(SampleBlock(), 2, kSamplesPerBeam, 0).isEmpty());
    EXPECT_TRUE(tracker.profileOf(twoBeamFrame(0, 10, 20), 0, kSamplesPerBeam, 0).isEmpty());
    EXPECT_TRUE(tracker.profileOf(twoBeamFrame(0, 10, 20), 2, 0, 0).isEmpty());
}

} // namespace
