// The edges of the reconstruction kernels on frames small enough to sum by
// hand: delays and times outside the A-scan, legs without a path, points no
// pair reaches, no pairs at all, frames too short for their pairs, the
// combination of several modes and the scaling to stored amplitudes.

#include "compute/tfm/amplitudescale.h"
#include "compute/tfm/complexbyteframe.h"
#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/imagecombiner.h"
#include "compute/tfm/interpolatedreconstruction.h"
#include "compute/tfm/onewaysampletimes.h"
#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/reconstructmodes.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/pathlegs.h"
#include "config/tfm/tfmbox.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Two A-scans of four samples; every point of a one-row image has one delay
// per A-scan.
struct NearestCase
{
    const char *what;
    qint16 first;
    qint16 second;
    // The real part is what A-scan 0 gives and the imaginary part what A-scan 1 gives, before
    // magnitude, gain or offset.
    std::complex<float> sum;
};

// Each case becomes one image point. Valid delays are 0 to 3: delays 0 and 3 pick 1 from A-scan 0
// and 127i from A-scan 1, while a delay outside drops its own A-scan and leaves the other's share
// untouched.
const NearestCase kNearestCases[] = {
    {"both delays inside", 0, 3, {1.0f, 127.0f}},
    {"a delay of -1 (no path) adds nothing", -1, 1, {0.0f, 32.0f}},
    {"no pair reaches the point", -5, -1, {0.0f, 0.0f}},
    {"a delay at the A-scan's length adds nothing", 4, 2, {0.0f, 64.0f}},
    {"the largest and the smallest delay add nothing", 32767, -32768, {0.0f, 0.0f}},
    {"a delay of -5 adds nothing", 3, -5, {8.0f, 0.0f}},
    {"the last sample of both", 3, 3, {8.0f, 127.0f}},
};

// Both delay columns are filled whatever the pair list holds, so a test can leave out one A-scan
// or both without changing the image's size.
ReconstructionTable nearestCaseTable(const QVector<int> &pairs)
{
    const int points = int(std::size(kNearestCases));
    DelayTable delays(points, 2);
    for (int j = 0; j < points; ++j) {
        delays(j, 0) = kNearestCases[j].first;
        delays(j, 1) = kNearestCases[j].second;
    }
    return ReconstructionTable(1, quint32(points), std::move(delays), pairs);
}

// A-scan 0 real, A-scan 1 imaginary, every sample a different power of two.
AnalyticSignals nearestCaseSignals()
{
    AnalyticSignals analytic(2, 4);
    analytic.row(0) << 1.0f, 2.0f, 4.0f, 8.0f;
    // The last sample is 127 rather than 128 because nearestCaseBytes casts the values to qint8,
    // whose largest value is 127.
    analytic.row(1) << std::complex<float>(0.0f, 16.0f), std::complex<float>(0.0f, 32.0f),
        std::complex<float>(0.0f, 64.0f), std::complex<float>(0.0f, 127.0f);
    return analytic;
}

// The same whole numbers as the analytic signals, so the byte kernel and the complex kernel can be
// held against one set of expected sums.
ComplexByteFrame nearestCaseBytes()
{
    const AnalyticSignals analytic = nearestCaseSignals();
    ComplexByteFrame frame(2, 4);
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 4; ++k)
            frame.aScan(row)[k] = {qint8(analytic(row, k).real()), qint8(analytic(row, k).imag())};
    }
    return frame;
}

TEST(ReconstructionEdgeCasesTest, aNearestSampleOutsideTheAScanAddsNothing)
{
    const ReconstructionTable table = nearestCaseTable({0, 1});
    const TfmImage complexImage = delayAndSumComplex(table, nearestCaseSignals());
    const float gain = 1.0f / 256.0f;
    const float offset = 0.125f;
    const TfmImage byteImage = reconstructMode(table, nearestCaseBytes(), gain, offset);
    for (int j = 0; j < int(std::size(kNearestCases)); ++j) {
        const NearestCase &c = kNearestCases[j];
        SCOPED_TRACE(c.what);
        // The complex kernel yields the magnitude less a fixed offset, whereas the byte kernel
        // applies the caller's gain, adds the caller's offset and caps at 1. For the first case
        // the magnitude is about 127.004, so the byte image holds 127.004 / 256 + 0.125, about
        // 0.621.
        EXPECT_FLOAT_EQ(complexImage(0, j), std::abs(c.sum) - tfmImageOffset);
        EXPECT_FLOAT_EQ(byteImage(0, j), std::min(std::abs(c.sum) * gain + offset, 1.0f));
    }
}

TEST(ReconstructionEdgeCasesTest, noPairsGiveTheOffsetEverywhere)
{
    const ReconstructionTable table = nearestCaseTable({});
    EXPECT_TRUE((delayAndSumComplex(table, nearestCaseSignals()).array() == -tfmImageOffset).all());
    EXPECT_TRUE((reconstructFrame(table, FrameSamples::Zero(2, 4)).array() == -tfmImageOffset).all());
    EXPECT_TRUE((reconstructMode(table, nearestCaseBytes(), 1.0f, 0.25f).array() == 0.25f).all());
    // With nothing summed the pixel is the offset alone, and even that is capped: 3 becomes 1. No
    // case of the nearest-sample test reaches this cap.
    EXPECT_TRUE((reconstructMode(table, nearestCaseBytes(), 1.0f, 3.0f).array() == 1.0f).all());
}

TEST(ReconstructionEdgeCasesTest, aFrameWithoutTheAScanOfAPairIsRefused)
{
    const ReconstructionTable table = nearestCaseTable({0, 1});
    const FrameSamples oneAScan = FrameSamples::Zero(1, 4);
    EXPECT_THROW(reconstructFrame(table, oneAScan), std::out_of_range);
    EXPECT_THROW(delayAndSumComplex(table, AnalyticSignals::Zero(1, 4)), std::out_of_range);
    EXPECT_THROW(reconstructMode(table, ComplexByteFrame(1, 4), 1.0f, 0.0f), std::out_of_range);
    // The same one-row frame is enough once the list names pair 0 alone, although the table still
    // has two delay columns: the pairs listed decide what the frame must hold.
    EXPECT_NO_THROW(reconstructFrame(nearestCaseTable({0}), oneAScan));
}

TEST(ReconstructionEdgeCasesTest, theModesCombinePixelByPixelAfterTheFirst)
{
    const ComplexByteFrame bytes = nearestCaseBytes();
    const float offset = 0.0625f;
    // The expected images are computed mode by mode, each with its own gain, and must match the
    // combined result exactly, without a tolerance.
    const TfmImage first = reconstructMode(nearestCaseTable({0, 1}), bytes, 1.0f / 256.0f, offset);
    const TfmImage second = reconstructMode(nearestCaseTable({1}), bytes, 1.0f / 128.0f, offset);
    std::vector<ReconstructionTable> tables;
    tables.push_back(nearestCaseTable({0, 1}));
    const std::vector<float> gains = {1.0f / 256.0f, 1.0f / 128.0f};
    // One table: its image, which no combiner touches.
    EXPECT_TRUE(reconstructModes(tables, bytes, gains, offset, ProductImageCombiner()) == first * modeImageFactor);
    tables.push_back(nearestCaseTable({1}));
    EXPECT_TRUE(reconstructModes(tables, bytes, gains, offset, MaximumImageCombiner())
                == first.cwiseMax(second) * modeImageFactor);
    // The factor is applied once, after combining. Scaling each mode first would square it in the
    // product, a difference the maximum would not show.
    EXPECT_TRUE(reconstructModes(tables, bytes, gains, offset, ProductImageCombiner())
                == first.cwiseProduct(second) * modeImageFactor);

    EXPECT_THROW(reconstructModes({}, bytes, gains, offset, MaximumImageCombiner()), std::out_of_range);
    // Two tables need two gains; a single one is refused.
    EXPECT_THROW(reconstructModes(tables, bytes, {1.0f}, offset, MaximumImageCombiner()), std::out_of_range);
    // This image is one pixel where the others have seven. Three gains are passed along with it,
    // so that the differing size, not a missing gain, is what gets refused.
    tables.push_back(ReconstructionTable(1, 1, DelayTable::Zero(1, 2)));
    EXPECT_THROW(reconstructModes(tables, bytes, {1.0f, 1.0f, 1.0f}, offset, MaximumImageCombiner()),
                 std::invalid_argument);
}

// One element, one pair, A-scan {5, 10, 20, 30, 40}, a one-row image.
struct InterpolatedCase
{
    const char *what;
    // Both legs are in samples, and their sum is the position read from the A-scan: 1.0 + 1.5 =
    // 2.5 lies halfway between 20 and 30 and gives 25.
    float transmit;
    float receive;
    float sum;
};

constexpr float kNoPath = OneWaySampleTimes::noPath;
// Every ordered comparison with it is false, so a range check that merely looks for times too
// small or too large would let it through.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The first tile: each point tested.
const InterpolatedCase kTestedCases[] = {
    {"between two samples", 1.0f, 1.5f, 25.0f},
    {"on a sample", 1.0f, 1.0f, 20.0f},
    {"on the first sample", 0.0f, 0.0f, 5.0f},
    {"just before the last sample", 2.0f, 1.75f, 37.5f},
    {"before the A-scan", -0.5f, 0.25f, 0.0f},
    {"on the last sample, which has no next", 2.0f, 2.0f, 0.0f},
    {"beyond the A-scan", 100.0f, 0.0f, 0.0f},
    {"a transmit leg without a path", kNoPath, 3.0f, 0.0f},
    {"a receive leg without a path", 1.0f, kNoPath, 0.0f},
    {"a time that is not a number", kNaN, 1.0f, 0.0f},
    {"a lowered transmit time made good by the receive leg", -1.0f, 2.5f, 15.0f},
};
// The second tile: every point inside, none tested.
const InterpolatedCase kWithinCases[] = {
    {"the first sample, untested", 0.0f, 0.0f, 5.0f},
    {"just before the last sample, untested", 1.75f, 2.0f, 37.5f},
};

// Fills one whole tile with points that need testing and starts a second with points that do not,
// so both ways through the kernel run in a single image. The position may run from 0 up to but not
// including 4, because interpolating needs a following sample.
TEST(ReconstructionEdgeCasesTest, anInterpolatedTimeOutsideTheAScanAddsNothing)
{
    const int columns = interpolationTileColumns + int(std::size(kWithinCases));
    // The resize below would silently cut off cases if there were more than one tile's worth.
    ASSERT_LE(int(std::size(kTestedCases)), interpolationTileColumns);
    std::vector<InterpolatedCase> cases(std::begin(kTestedCases), std::end(kTestedCases));
    // The padding repeats the case on the first sample, whose sum is 5, so the filler columns are
    // checked too and the untested cases begin exactly at the second tile.
    cases.resize(interpolationTileColumns, kTestedCases[2]);
    cases.insert(cases.end(), std::begin(kWithinCases), std::end(kWithinCases));
    OneWaySampleTimes::Table transmit(1, columns);
    OneWaySampleTimes::Table receive(1, columns);
    for (int j = 0; j < columns; ++j) {
        transmit(0, j) = cases[std::size_t(j)].transmit;
        receive(0, j) = cases[std::size_t(j)].receive;
    }
    const OneWaySampleTimes times(1, quint32(columns), transmit, receive);
    const TfmElement element{{0.0, 0.0}, {0.1, 0.0}, 0, 0};
    const TfmPairGroups pairs = {{TfmPairRecord(element, element, 0)}};
    RealFrameSamples samples(1, 5);
    samples << 5.0f, 10.0f, 20.0f, 30.0f, 40.0f;

    const TfmImage image = reconstructInterpolated(times, pairs, samples);
    for (int j = 0; j < columns; ++j) {
        SCOPED_TRACE(cases[std::size_t(j)].what);
        EXPECT_FLOAT_EQ(image(0, j), cases[std::size_t(j)].sum);
    }
    // Unlike the nearest-sample kernels, this one adds no offset, so no pairs give exactly 0.
    EXPECT_TRUE((reconstructInterpolated(times, {}, samples).array() == 0.0f).all());
    // Its index 1 has no row in the one-element time tables; the next check instead names an
    // A-scan the one-row frame lacks.
    const TfmElement absent{{0.0, 0.0}, {0.1, 0.0}, 1, 1};
    EXPECT_THROW(reconstructInterpolated(times, {{TfmPairRecord(element, absent, 0)}}, samples), std::out_of_range);
    EXPECT_THROW(reconstructInterpolated(times, {{TfmPairRecord(element, element, 1)}}, samples), std::out_of_range);
    // Twice the pixels no longer fit tables that have one column per pixel of a single row.
    EXPECT_THROW(OneWaySampleTimes(2, quint32(columns), transmit, receive), std::invalid_argument);
}

TEST(ReconstructionEdgeCasesTest, theOneWayTimesAreTheModelsLegsInSamples)
{
    // 3 mm straight down at 1 mm/µs and 10 samples per µs.
    const TfmElementSet elements = tfm_test::fullSet({QPointF(0.0, 0.0)});
    // One step wide and one step deep, the box holds a single pixel, at (0, 3).
    const TfmBox box(0.0, 0.1, 3.0, 3.1, 0.1, 0.1);
    const auto contact = makeDelayModel(false, PathLegs({1.0, 1.0}), 0.0, 0.0, 0.0, 10.0, &elements);
    const OneWaySampleTimes straight = oneWaySampleTimes(*contact, box);
    ASSERT_EQ(straight.elementCount(), 1);
    ASSERT_EQ(straight.pixelCount(), 1);
    EXPECT_FLOAT_EQ(straight.transmit()(0, 0), 30.0f);
    EXPECT_FLOAT_EQ(straight.receive()(0, 0), 30.0f);
    // A wedge face far to the side: neither leg crosses it.
    const TfmElementSet onWedge = tfm_test::fullSet({QPointF(-3.0, -5.0)});
    // The face lies between x = 100 and 101, while a path from (-3, -5) to the pixel would cross
    // it between -3 and 0. Both legs must then hold the marker rather than some time.
    const auto wedge = makeDelayModel(true, PathLegs({1.0, 1.0}, 2.0), 0.0, 100.0, 101.0, 10.0, &onWedge);
    const OneWaySampleTimes missed = oneWaySampleTimes(*wedge, box);
    EXPECT_EQ(missed.transmit()(0, 0), OneWaySampleTimes::noPath);
    EXPECT_EQ(missed.receive()(0, 0), OneWaySampleTimes::noPath);
}

TEST(ReconstructionEdgeCasesTest, theStoredAmplitudeHoldsNoMarker)
{
    const float scale = 10.0f;
    // Pixels that are not above 0, including those that are not a number, take the fill, which is
    // not multiplied by the scale: 7 stays 7. The upper limit comes last, so it holds back a fill
    // of 32753 as well as a large pixel.
    const struct
    {
        const char *what;
        float pixel;
        qint16 fill;
        float amplitude;
    } cases[] = {
        {"a positive pixel is scaled", 2.5f, 7, 25.0f},
        {"a pixel of 0 is filled", 0.0f, 7, 7.0f},
        {"a negative pixel is filled", -3.0f, 7, 7.0f},
        {"a pixel that is not a number is filled", std::numeric_limits<float>::quiet_NaN(), 7, 7.0f},
        {"a pixel beyond the range is held at the largest amplitude", 1e6f, 7, largestAmplitude},
        {"an infinite pixel is held too", std::numeric_limits<float>::infinity(), 7, largestAmplitude},
        {"a marker as the fill is held too", -1.0f, 32753, largestAmplitude},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(scaleToAmplitude(TfmImage::Constant(1, 1, c.pixel), scale, c.fill)(0, 0), c.amplitude);
    }
    std::vector<ReconstructionTable> tables;
    EXPECT_THROW(scaleToAmplitudeFor(tables, TfmImage::Zero(1, 1), 50.0f, 0), std::out_of_range);
    // The table's size of one row and two columns matches the image below; with no table at all
    // the call is refused.
    tables.push_back(ReconstructionTable(1, 2, DelayTable::Zero(2, 1)));
    TfmImage image(1, 2);
    image << 50.0f, 100.0f;
    const TfmImage amplitudes = scaleToAmplitudeFor(tables, image, 50.0f, 0);
    // A pixel equal to the 50 passed in comes out as amplitudeFactor. The pixel of 100 would be
    // twice that and is held at the largest amplitude.
    EXPECT_FLOAT_EQ(amplitudes(0, 0), amplitudeFactor);
    EXPECT_FLOAT_EQ(amplitudes(0, 1), largestAmplitude);
}

} // namespace
