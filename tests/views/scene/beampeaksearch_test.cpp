// The strongest echo of each beam between two depths, and the samples that
// are no echoes.
#include "views/scene/beampeaksearch.h"

#include "support/hexception.h"

#include <gtest/gtest.h>

#include <vector>

namespace beampeaksearchtest {

using beampeaksearch::BeamDepths;
using beampeaksearch::peaksPerBeam;

constexpr int kSamples = 8;

// Beam b spans the depths 10 b to 10 b + 8: one sample a unit.
QVector<BeamDepths> stackedBeams(int beams)
{
    QVector<BeamDepths> depths;
    for (int b = 0; b < beams; ++b)
        depths.append({10.0 * b, 10.0 * b + kSamples});
    return depths;
}

TEST(BeamPeakSearchTest, findsTheFirstLargestMagnitudeOfEveryBeamInTheDepths)
{
    std::vector<qint16> samples(3 * kSamples, 0);
    samples[2] = 50;
    samples[5] = -300; // counts as 300
    samples[kSamples + 1] = 70;
    samples[kSamples + 6] = 70; // equal: the first wins
    const auto all = peaksPerBeam(samples.data(), qint64(samples.size()), stackedBeams(3), 3, kSamples, -100, 100);
    ASSERT_EQ(all.size(), 3) << "depths around every beam scan every sample";
    EXPECT_EQ(all.value(0).index, 5);
    EXPECT_EQ(all.value(0).amplitude, 300);
    EXPECT_EQ(all.value(1).index, 1);
    EXPECT_EQ(all.value(1).amplitude, 70);
    EXPECT_EQ(all.value(2).amplitude, 0) << "a beam of zeros";

    // From depth 3 in beam 0: samples 3 to 7; beam 1 (10 to 18) from sample 0.
    const auto part = peaksPerBeam(samples.data(), qint64(samples.size()), stackedBeams(3), 3, kSamples, 3.0, 15.0);
    EXPECT_EQ(part.value(0).index, 5);
    // Beam 1 up to depth 15: samples 0 to 5, so sample 6 is left out.
    EXPECT_EQ(part.value(1).index, 1);
    EXPECT_FALSE(part.contains(2)) << "beam 2 lies wholly below the range";
    const auto below = peaksPerBeam(samples.data(), qint64(samples.size()), stackedBeams(3), 3, kSamples, 9.0, 30.0);
    EXPECT_FALSE(below.contains(0)) << "beam 0 lies wholly above the range";
}

TEST(BeamPeakSearchTest, codesAreNeverTheStrongestEcho)
{
    std::vector<qint16> samples(kSamples, 20);
    samples[1] = 0x7FF2; // an uncovered position
    samples[2] = 0x7FF3; // no data
    samples[3] = -32768;
    samples[4] = beampeaksearch::highestAmplitude;
    samples[5] = -beampeaksearch::highestAmplitude - 1;
    const auto peaks = peaksPerBeam(samples.data(), kSamples, stackedBeams(1), 1, kSamples, -1, 100);
    EXPECT_EQ(peaks.value(0).index, 4);
    EXPECT_EQ(peaks.value(0).amplitude, beampeaksearch::highestAmplitude);
}

TEST(BeamPeakSearchTest, readsOnlyWhatTheBufferHoldsAndRefusesAWrongGeometry)
{
    // A buffer of the former scan: one beam and a half of three.
    std::vector<qint16> samples(kSamples + kSamples / 2, 9);
    const auto peaks = peaksPerBeam(samples.data(), qint64(samples.size()), stackedBeams(3), 3, kSamples, -1, 100);
    EXPECT_EQ(peaks.size(), 1);
    EXPECT_EQ(peaks.value(0).amplitude, 9);

    for (const int beams : {0, 2}) {
        try {
            peaksPerBeam(samples.data(), qint64(samples.size()), stackedBeams(beams), 3, kSamples, 0, 1);
            ADD_FAILURE() << beams << " geometry entries for 3 beams";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::Internal);
        }
    }
}

} // namespace beampeaksearchtest
