// The A-scan of the data file's frames: the curve of the beam and frame
// under point 0 of the master cursor in every layout mode, the frame it
// asks for, the envelope it keeps, the reference curve it draws and the
// stored samples it saves as a reference.
#include "ascanviewfixture.h"

#include "views/framework/viewappearance.h"

#include "document/stages/frameselection.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursorreadings.h"

#include <algorithm>

namespace {

using namespace viewdatafile;

// What the tests read of the view's frame request.
class RequestedFrames : public HViewAlpha
{
public:
    using HViewAlpha::HViewAlpha;
    QVector<quint32> keys()
    {
        FrameSelection selection;
        fillFrameSelection(selection);
        return selection.keys;
    }
};

// The pixel of the curve farthest along the amplitude side: the top-most in
// layout modes 0 and 1, the right-most in 2 and 3, of the colour.
QPoint extremeOf(const QImage &image, QRgb colour, bool levelsUp)
{
    QPoint best(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                continue;
            if (best.x() < 0 || (levelsUp ? y < best.y() : x > best.x()))
                best = QPoint(x, y);
        }
    }
    return best;
}

constexpr int kPenReach = 1;

// The pixel of sample i along a side of n pixels over kSamples samples.
int samplePixelAlong(int i, int n)
{
    return int(float(i) * (float(n - 1) / float(kSamples - 1)));
}

TEST_F(AScanViewTest, theCurveReachesItsPeakAtTheShownBeamsAndFramesSampleInEveryLayoutMode)
{
    const QRgb curveColour = 0xFF000000u | viewAppearance().aScanLineColor;
    const struct
    {
        int frame;
        int beam;
    } shown[] = {{7, 2}, {7, 1}, {8, 2}, {kFramesPerLine + 3, 3}};
    for (int mode = 0; mode <= 3; ++mode) {
        makeView(mode);
        const bool levelsUp = mode <= 1;
        for (const auto &s : shown) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", frame " << s.frame << ", beam " << s.beam);
            showFrame(s.frame, s.beam);
            render();
            const QImage image = canvasImage();
            const QPoint peak = extremeOf(image, curveColour, levelsUp);
            const int along = samplePixelAlong(peakSample(s.beam, s.frame), levelsUp ? kWidth : kHeight);
            const int levelPixel = view->geometry().levelTable.at(peakLevel(s.beam));
            // The pen's pixels lie within one of the curve's vertex.
            EXPECT_NEAR(levelsUp ? peak.x() : peak.y(), along, kPenReach);
            EXPECT_NEAR(levelsUp ? peak.y() : peak.x(), levelPixel, kPenReach);
            // Another beam's peak column holds only the low level here.
            const int other = samplePixelAlong(peakSample(s.beam == 1 ? 2 : 1, s.frame), levelsUp ? kWidth : kHeight);
            const QPoint elsewhere = levelsUp ? QPoint(other, levelPixel) : QPoint(levelPixel, other);
            EXPECT_NE(image.pixel(elsewhere), curveColour);

            // A point on the peak sample maps onto the curve's column,
            // mirrored as the mode mirrors.
            CursorMeasurements *point = masterPoint();
            {
                hmi::param::ParamLocker locker;
                point->setIndexes(peakSample(s.beam, s.frame), s.beam);
            }
            int x = -1, y = -1;
            view->pixelOfPoint(point, x, y);
            const int mirroredAlong = (mode == 1 ? kWidth - along : mode == 3 ? kHeight - along : along);
            EXPECT_EQ(levelsUp ? x : y, mirroredAlong);
        }
    }
}

TEST_F(AScanViewTest, theFrameAskedForIsTheMasterPointsScanStepPlusItsLineTimesThePositionsPerLine)
{
    const struct
    {
        quint32 positions;
        int line;
        int step;
        // -1: beyond what a store can hold, no frame is asked for.
        qint64 frame;
    } cases[] = {
        {100, 2, 3, 203},
        {2500, 858993, 47, 858993LL * 2500 + 47},
        {2500, 2000001, 0, -1},
    };
    {
        hmi::param::ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->scanAxis()->distance()->setValue(99 * kAxisStep);
        encoders->indexAxis()->distance()->setValue(2000001 * kAxisStep);
    }
    ASSERT_TRUE(enterAnalysisMode());
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ", step " << c.step);
        RequestedFrames requested(fileKey, scanKey);
        requested.refreshScanAxis();
        ASSERT_EQ(requested.dataMapping().positionCount, 100u);
        // A grid of this many positions a line, as a large file has.
        requested.dataMapping().positionCount = c.positions;
        CursorMeasurements *point = nullptr;
        {
            hmi::param::ParamLocker locker;
            point = static_cast<LayerProperties *>(requested.dataSourceNode())->point(0);
            point->setPosition(c.line * kAxisStep, c.step * kAxisStep);
            ASSERT_EQ(point->indexStep()->variantValue().toInt(), c.line);
        }
        EXPECT_EQ(requested.shownFrame(), c.frame);
        EXPECT_EQ(requested.keys(), c.frame < 0 ? QVector<quint32>() : QVector<quint32>{quint32(c.frame)});

        // The stored samples of a frame the store does not hold stay as they were.
        QVector<qint16> samples{1, 2, 3};
        requested.currentAScanSamples(&samples);
        EXPECT_EQ(samples, (QVector<qint16>{1, 2, 3}));
    }
}

TEST_F(AScanViewTest, theCurrentSamplesAreTheStoredSamplesOfTheShownBeamAndFrame)
{
    makeView();
    for (int frame : {0, 13, kFramesPerLine + 1}) {
        for (int beam : {0, 2}) {
            showFrame(frame, beam);
            QVector<qint16> samples;
            view->currentAScanSamples(&samples);
            const std::vector<qint16> stored = beamSamples(beam, frame);
            EXPECT_EQ(samples, QVector<qint16>(stored.begin(), stored.end())) << frame << " " << beam;
        }
    }
}

TEST_F(AScanViewTest, theEnvelopeHoldsThePerSampleMaximumOfTheFramesShownUntilItIsReset)
{
    makeView();
    // The layout rendered the frame shown first; the envelope starts after it.
    ASSERT_TRUE(waitForRendering(*view));
    view->resetEnvelope();
    view->setOptionalPassA(true);
    const int first = 5;
    std::vector<qint16> maximum(kSamples, 0);
    for (int k = first; k < first + 5; ++k) {
        showFrame(k, 2);
        render();
        const std::vector<qint16> samples = beamSamples(2, k);
        for (int i = 0; i < kSamples; ++i)
            maximum[size_t(i)] = std::max(maximum[size_t(i)], samples[size_t(i)]);
    }
    QVector<qint16> upper;
    view->envelopeSamples(&upper, true);
    EXPECT_EQ(upper, QVector<qint16>(maximum.begin(), maximum.end()));
    QVector<qint16> lower;
    view->envelopeSamples(&lower, false);
    // The data file's scan is not rectified: the lower envelope is kept.
    ASSERT_EQ(view->dataMapping().rectified, 0);
    EXPECT_EQ(lower.size(), kSamples);

    view->resetEnvelope();
    upper.clear();
    lower.clear();
    view->envelopeSamples(&upper, true);
    view->envelopeSamples(&lower, false);
    EXPECT_EQ(upper, QVector<qint16>(kSamples, 0));
    EXPECT_EQ(lower, QVector<qint16>(kSamples, 255));

    // A rectified scan keeps no lower envelope.
    {
        HViewLock lock(view.get());
        view->dataMapping().rectified = 1;
    }
    view->resetEnvelope();
    lower = {7};
    view->envelopeSamples(&lower, false);
    EXPECT_EQ(lower, QVector<qint16>{7});
}

TEST_F(AScanViewTest, aReferenceCurveSetFromAListIsDrawnBesideTheCurve)
{
    makeView();
    showFrame(3, 0);
    render();
    const QImage without = canvasImage();
    QVector<qint16> reference(kSamples, kLowLevel);
    reference[40] = peakLevel(3);
    view->setReferenceCurve(reference);
    EXPECT_EQ(view->geometry().referenceCurve, reference);
    render();
    const QImage with = canvasImage();
    // The reference's peak stands where the shown beam has no peak.
    const int column = samplePixelAlong(40, kWidth);
    const int row = view->geometry().levelTable.at(peakLevel(3));
    EXPECT_EQ(without.pixel(column, row), without.pixel(0, row));
    EXPECT_NE(with.pixel(column, row), without.pixel(column, row));
}

} // namespace
