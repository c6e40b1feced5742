// The fixed-zoom bases, shown on the region views and the fixed-scale depth
// view: no zoom actions, the sample image of the shown frames and its limit,
// file mode 3 clearing it, the low amplitude threshold of the master's first
// point, the data window and the tables a resize rebuilds.
#include "document/live/acquisitionmode.h"
#include "regionviewfixture.h"

#include "views/framework/imageconstants.h"
#include "views/types/hviewpapa.h"

#include "config/layers/cursorreadings.h"

#include "common/loggederrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fixedzoombasestest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// With the 40 frames of the data file this gives 10 pixels a frame, which the column arithmetic
// below relies on.
constexpr int kWidth = 400;
constexpr int kHeight = 50;

using FixedZoomRegionTest = RegionViewTest<ExposedQuebec>;
using FixedZoomEndViewTest = RegionViewTest<ExposedRomeo>;
using FixedZoomDepthTest = LaidOutViewTest<HViewPapa>;

// Also true for an empty image, so the tests that expect zeros check the size as well.
bool allZero(const QVector<qint16> &image)
{
    return std::all_of(image.begin(), image.end(), [](qint16 v) { return v == 0; });
}

// The same check runs on the top, end and depth views, since each is a class of its own.
TEST_F(FixedZoomRegionTest, theTopViewOffersNoZoom)
{
    makeRegionView(0, kWidth, kHeight);
    expectNoZoomActions();
}

TEST_F(FixedZoomEndViewTest, theEndViewOffersNoZoom)
{
    makeRegionView(0, kWidth, kHeight);
    expectNoZoomActions();
}

TEST_F(FixedZoomDepthTest, theDepthViewOffersNoZoom)
{
    makeView(0, kWidth, kHeight);
    expectNoZoomActions();
}

// Follows the image through its three states: zeros after the allocation, the beam's samples after
// a rendering, and zeros again after the change of file mode.
TEST_F(FixedZoomDepthTest, theSampleImageHoldsEveryShownFramesSamplesUntilFileMode3ClearsIt)
{
    makeView(0, kWidth, kHeight);
    {
        // Held from the allocation on, so that no rendering asked for by the
        // layout fills the image before it is looked at.
        HViewLock lock(view.get());
        ASSERT_TRUE(view->allocateSampleImage());
        const DataMapping &mapping = view->dataMapping();
        EXPECT_EQ(mapping.frameCount, quint32(kFramesPerLine));
        EXPECT_EQ(mapping.sampleCount, quint32(kSamples));
        EXPECT_EQ(view->sampleImage().size(), kSamples * kFramesPerLine);
        EXPECT_TRUE(allZero(view->sampleImage()));
    }
    render();
    {
        HViewLock lock(view.get());
        // Frame k's run holds the beam of the file's frame k.
        const QVector<qint16> &image = view->sampleImage();
        // The image holds one run of kSamples entries per frame, so sample s of frame k lies at k
        // * kSamples + s. Frames 0 and 39 are the first and the last run.
        for (const int frame : {0, 13, 39})
            EXPECT_EQ(image.at(frame * kSamples + peakSample(tofdBeam, frame)), peakLevel(tofdBeam)) << frame;
    }
    {
        ParamLocker locker;
        ASSERT_TRUE(file->configRoot()->analysisState()->setValue(RecordingAnalysisState));
    }
    // The renderings that the change asks for may fill the image again:
    // the clearing is looked at before the render thread can.
    HViewLock lock(view.get());
    // Called directly, so that the clearing happens here under the lock and not at some later
    // point in the event loop.
    view->fileModeChanged();
    EXPECT_EQ(view->fileMode(), RecordingAnalysisState);
    // Clearing writes zeros and keeps the allocation, so the size stays that of all shown frames.
    EXPECT_EQ(view->sampleImage().size(), kSamples * kFramesPerLine);
    EXPECT_TRUE(allZero(view->sampleImage()));
}

// A product of 0 entries counts as a successful allocation, not as an error, and the change of
// file mode has to cope with the empty image it leaves.
TEST_F(FixedZoomDepthTest, noShownFrameMakesAnImageOfNoSamplesThatClearingLeavesAlone)
{
    makeView(0, kWidth, kHeight);
    view->dataMapping().frameCount = 0;
    ASSERT_TRUE(view->allocateSampleImage());
    EXPECT_TRUE(view->sampleImage().isEmpty());
    {
        ParamLocker locker;
        ASSERT_TRUE(file->configRoot()->analysisState()->setValue(RecordingAnalysisState));
    }
    view->fileModeChanged();
    EXPECT_TRUE(view->sampleImage().isEmpty());
}

TEST_F(FixedZoomDepthTest, anImageBeyondTheLineBufferLimitIsRefusedWithOneErrorLine)
{
    struct Case
    {
        quint32 samples;
        quint32 frames;
        bool allocated;
    };
    const qint64 limit = HView::maxLineBufferEntries;
    // The limit itself is still allowed: 2^14 * 2^14 is 2^28 entries, or 512 MiB of 16-bit
    // samples, which the test really allocates. The last product, 12884901885, would be -3 in
    // signed 32 bits and so slip under the limit if it were not formed in 64 bits.
    const Case cases[] = {
        {1u << 14, 1u << 14, true},
        // Beyond the limit; the second product also beyond 32 bits.
        {1u << 15, 1u << 14, false},
        {std::numeric_limits<quint32>::max(), 3, false},
    };
    // Ties the first row to the constant. If the limit changes, the rows have to change with it,
    // or they no longer test its edge.
    ASSERT_EQ(qint64(1u << 14) * (1u << 14), limit);
    makeView(0, kWidth, kHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.samples);
        DataMapping &mapping = view->dataMapping();
        mapping.sampleCount = c.samples;
        mapping.frameCount = c.frames;
        EXPECT_EQ(view->allocateSampleImage(), c.allocated);
        // A refusal also drops the image held before: the second row starts with the full image of
        // the first and has to end with none.
        EXPECT_EQ(view->sampleImage().size(), c.allocated ? limit : 0);
        if (!c.allocated) {
            // Takes the refusal's error out of the log, so the check for an empty log after it
            // proves that there was just one.
            EXPECT_TRUE(tookLoggedError(fileKey));
        }
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
}

TEST_F(FixedZoomRegionTest, theFirstPointsAmplitudeSetsTheThresholdBelowWhichSamplesShowTheThresholdColour)
{
    // A threshold between the levels of beams 1 and 2.
    const double amplitude = (peakLevel(1) + peakLevel(2)) / 2.0
        / (HViewFamilyAlpha::thresholdPercent * HViewFamilyAlpha::thresholdFullScale);
    // The amplitude is the midpoint of the two levels divided by the factors that thresholdLevel
    // multiplies in, so the threshold comes back as that midpoint, rounded.
    const qint16 threshold = HViewFamilyAlpha::thresholdLevel(amplitude);
    // Should the two levels lie too close together for a threshold between them, the test stops
    // here, as the pixel checks would then prove nothing.
    ASSERT_GT(threshold, peakLevel(1));
    ASSERT_LT(threshold, peakLevel(2));
    makeRegionView(0, kWidth, kHeight);
    {
        ParamLocker locker;
        ASSERT_TRUE(box()->point(0)->amplitude()->setValue(amplitude));
    }
    // The change reaches the view from the event loop.
    QCoreApplication::processEvents();
    {
        HViewLock lock(view.get());
        EXPECT_EQ(view->geometry().amplitudeThreshold, threshold);
    }
    render();
    const QImage image = picture();
    const int frame = 12;
    const int column = frame * 10 + 5;
    // Maps the box linearly onto the rows and cuts off the fraction: boxLeft falls on row 0, and
    // boxRight on row 50, just past the last one.
    auto rowOfX = [](double x) { return int(std::trunc((x - boxLeft) * kHeight / (boxRight - boxLeft))); };
    QRgb below = 0;
    {
        HViewLock lock(view.get());
        below = tableColour(view->geometry().palette, imageconstants::belowThresholdColour);
    }
    // Beams 1 and 2 must differ in colour by level, or the rows could not be told apart.
    EXPECT_NE(levelColour(peakLevel(1)), levelColour(peakLevel(2)));
    EXPECT_EQ(image.pixel(column, rowOfX(1 * kBeamPitch)), below);
    EXPECT_EQ(image.pixel(column, rowOfX(2 * kBeamPitch)), levelColour(peakLevel(2)));
}

TEST(FixedZoomThresholdTest, theThresholdRoundsHalvesUpAndStaysIn16Bits)
{
    const double scale = HViewFamilyAlpha::thresholdPercent * HViewFamilyAlpha::thresholdFullScale;
    struct Case
    {
        double product;
        qint16 level;
    };
    // Halves go towards plus infinity, not away from zero: -2.5 gives -2 and 2.5 gives 3, while
    // -2.51 gives -3. Products beyond 16 bits stop at the nearest end of the range instead of
    // wrapping.
    const Case cases[] = {
        {-2.5, -2}, {2.5, 3}, {2.49, 2}, {-2.51, -3}, {0.0, 0}, {1e9, 32767}, {-1e9, -32768},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.product);
        const double amplitude = c.product / scale;
        // Dividing by the scale and multiplying back may shift the last bits, so the product is
        // confirmed before its rounding is judged.
        ASSERT_DOUBLE_EQ(amplitude * HViewFamilyAlpha::thresholdPercent * HViewFamilyAlpha::thresholdFullScale,
                         c.product);
        EXPECT_EQ(HViewFamilyAlpha::thresholdLevel(amplitude), c.level);
    }
    // NaN compares false with both ends of the range, so clamping alone would not catch it; it has
    // to give 0.
    EXPECT_EQ(HViewFamilyAlpha::thresholdLevel(std::nan("")), 0);
}

TEST_F(FixedZoomRegionTest, theDataWindowSpansTheScanAxisStepsAndTheLines)
{
    struct Case
    {
        const char *what;
        double start, end, step;
        int lastColumn;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The last column is (end - start) / step: (30 - 10) / 0.5 = 40. A step or quotient that
    // cannot give a column number yields 0. Such rows follow one that left 40, so a value merely
    // kept would show.
    const Case cases[] = {
        {"40 frames", 0.0, 39.0, 1.0, 39},
        {"half steps from 10", 10.0, 30.0, 0.5, 40},
        {"a step of 0", 0.0, 39.0, 0.0, 0},
        {"a negative step", 0.0, 39.0, -1.0, 0},
        {"a step that is no number", 0.0, 39.0, std::nan(""), 0},
        {"an infinite quotient", 0.0, inf, 1.0, 0},
        {"beyond the int range", 0.0, 1e12, 1.0, 0},
    };
    makeRegionView(0, kWidth, kHeight);
    HViewLock lock(view.get());
    view->geometry().lineCount = 7;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DataMapping &mapping = view->dataMapping();
        mapping.scanAxisStart = c.start;
        mapping.scanAxisEnd = c.end;
        mapping.scanAxisStep = c.step;
        view->setDataWindow();
        const ViewGeometry &shape = view->geometry();
        // This is a column number, not a scan position, so it is 0 even for the row whose axis
        // starts at 10.
        EXPECT_EQ(shape.startIndex, 0);
        EXPECT_EQ(shape.endIndex, c.lastColumn);
        EXPECT_EQ(shape.firstIndex, 0);
        EXPECT_EQ(shape.lastIndex, 6);
    }
}

TEST_F(FixedZoomRegionTest, aResizeRebuildsThePixelLineAndFrameTables)
{
    struct Case
    {
        int mode;
        int width;
        int height;
    };
    makeRegionView(0, kWidth, kHeight);
    render();
    // Mode 0 runs the scan axis along the width and mode 2 along the height. Sides of different
    // length reveal a table sized by the wrong one.
    for (const Case c : {Case{0, 300, 40}, Case{2, 120, 360}}) {
        SCOPED_TRACE(c.mode);
        view->applyLayoutMode(quint32(c.mode), true);
        view->resize(c.width, c.height, nullptr);
        HViewLock lock(view.get());
        const ViewGeometry &shape = view->geometry();
        // One entry for each pixel of the picture, whereas the row table has one for each pixel
        // across the scan axis: 12000 and 40 in the first case, 43200 and 120 in the second.
        EXPECT_EQ(shape.sampleTable.size(), c.width * c.height);
        EXPECT_EQ(shape.rowTable.size(), c.mode < 2 ? c.height : c.width);
        EXPECT_TRUE(std::all_of(shape.rowTable.begin(), shape.rowTable.end(), [](qint32 v) { return v == 0; }));
        const int frames = int(view->dataMapping().frameCount);
        EXPECT_EQ(shape.lineFlags.size(), frames);
        EXPECT_TRUE(std::all_of(shape.lineFlags.begin(), shape.lineFlags.end(), [](quint8 v) { return v == 1; }));
        // Each shown frame's first pixel along the scan axis.
        ASSERT_EQ(shape.levelTable.size(), frames);
        const int along = c.mode < 2 ? c.width : c.height;
        // The division comes before the multiplication and the fraction is cut off: 40 frames on
        // 300 pixels are 7.5 apart, so frame 1 begins at pixel 7 and frame 2 at pixel 15.
        for (int i = 0; i < frames; ++i)
            EXPECT_EQ(shape.levelTable.at(i), int(double(i) / frames * along)) << i;
    }
}

} // namespace fixedzoombasestest
