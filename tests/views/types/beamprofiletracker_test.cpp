// The per-beam peaks behind the profile lines: the lowest, highest and mean
// peak over the frames counted, the same frame drawn again counted once, a
// new generation starting anew, and frames too short for their beams.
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
        PeakRecord first;
        PeakRecord second;
    };
    // Records: lowest, highest, mean, current.
    const Step steps[] = {
        {"the first frame", twoBeamFrame(0, 10, -40), 0, {10, 10, 10, 10}, {40, 40, 40, 40}},
        {"a second frame", twoBeamFrame(1, 30, 20), 0, {10, 30, 20, 30}, {20, 40, 30, 20}},
        {"the second frame drawn again", twoBeamFrame(1, 30, 20), 0, {10, 30, 20, 30}, {20, 40, 30, 20}},
        {"a third frame", twoBeamFrame(2, -5, 60), 0, {5, 30, 15, 5}, {20, 60, 40, 60}},
        {"a new generation", twoBeamFrame(2, -5, 60), 1, {5, 5, 5, 5}, {60, 60, 60, 60}},
    };
    BeamProfileTracker tracker;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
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
