// The per-beam peaks behind the profile lines: the lowest, highest and mean
// peak over the frames counted, the same frame drawn again counted once, a
// new generation or another depth scale starting anew, the depths of the
// peaks on a depth scale, which sample of a long beam is its peak, and
// frames too short for their beams.
#include "views/types/beamprofiletracker.h"

#include "document/frames/sampleblock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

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

// A frame of two beams of the given length: the first of the largest
// magnitude in every sample, so that a search of the second beam that reads
// any sample of the first fails; the second 0 but at the samples set.
SampleBlock secondBeamSet(int samples, const std::vector<std::pair<int, qint16>> &set)
{
    SampleBlock block = SampleBlock::owning(quint32(2 * samples), 0, 0, 0);
    qint16 *all = block.mutableSamples();
    std::fill(all, all + samples, qint16(-32768));
    for (const auto &[at, value] : set)
        all[samples + at] = value;
    return block;
}

TEST(BeamProfileTracker, aBeamsPeakIsItsFirstSampleOfLargestMagnitude)
{
    struct Case
    {
        const char *what;
        int samples;
        std::vector<std::pair<int, qint16>> set;
        quint32 magnitude;
        quint32 sample;
    };
    const Case cases[] = {
        {"a beam of one positive sample", 1, {{0, 5}}, 5, 0},
        {"a beam of one negative sample", 1, {{0, -3}}, 3, 0},
        {"a beam of zeros", 300, {}, 0, 0},
        {"a tie of one sign", 300, {{10, 7}, {20, 7}}, 7, 10},
        {"a tie of both signs, negative first", 300, {{10, -7}, {20, 7}}, 7, 10},
        {"a tie of both signs, positive first", 300, {{10, 7}, {20, -7}}, 7, 10},
        {"a tie far apart", 300, {{100, 9}, {200, -9}}, 9, 100},
        {"a tie of neighbours far into the beam", 300, {{127, -9}, {128, 9}}, 9, 127},
        {"a later, larger magnitude", 300, {{5, 9}, {290, -10}}, 10, 290},
        {"the last sample of a beam", 300, {{0, 4}, {299, 5}}, 5, 299},
        {"the first sample of a beam", 300, {{0, -6}, {299, 5}}, 6, 0},
        {"the lowest level beats the highest", 300, {{50, 32767}, {60, -32768}}, 32768, 60},
        {"the lowest level first", 300, {{50, -32768}, {60, 32767}}, 32768, 50},
        {"a beam of a few samples", 5, {{1, -2}, {3, 2}, {4, -3}}, 3, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SampleBlock frame = secondBeamSet(c.samples, c.set);
        BeamProfileTracker levels;
        const auto byLevel = levels.profileOf(frame, 2, c.samples, 0);
        ASSERT_EQ(byLevel.size(), 2);
        EXPECT_EQ(byLevel[0]->at(3), 32768u);
        EXPECT_EQ(byLevel[1]->at(3), c.magnitude);
        // On a scale of the beam's length, a peak at sample i lies at i + 0.5.
        BeamProfileTracker depths;
        depths.setDepthScale(c.samples);
        const auto byDepth = depths.profileOf(frame, 2, c.samples, 0);
        ASSERT_EQ(byDepth.size(), 2);
        EXPECT_EQ(byDepth[0]->at(3), 0u);
        EXPECT_EQ(byDepth[1]->at(3), c.sample);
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
