// The scan-over-depth view with the hyperbolic cursor, drawn from the TOFD
// data file: the frames of the first point's scan line, the beam's peak at
// the depth the scan's depth map gives it, the straightening window and the
// removal zone as bands over the picture and in the decoding, the pixel of a
// point, the hyperbolic cursor, and a scan of another kind drawn without
// straightening.
#include "depthscanviewfixture.h"

#include "../cursors/testcursor.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewsierra.h"
#include "views/types/tofdstraightening.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/views/valuetransform.h"

#include "common/loggederrors.h"

#include <QColor>

#include <cmath>
#include <cstdlib>

namespace depthscanviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// Draws the depth view from the TOFD file and compares its frame list, decoder settings, bands and
// pixels with values worked out from the scan's settings. The subclass only makes the view's fill
// methods callable, so a test can inspect a request without drawing it. Settings are written as
// times between the scan's start and stop, and the fixture turns them into shares, samples and
// rows for the expectations. Depths go through the scan's depth map instead. Parameters are read
// and set under a ParamLocker and the view's geometry under an HViewLock. The last test uses a
// plain scan, which has no straightening settings.
class ExposedSierra : public HViewSierra
{
public:
    using HViewSierra::fillFrameDecoder;
    using HViewSierra::fillFrameSelection;
    using HViewSierra::fillReaderRequestB;
    using HViewSierra::HViewSierra;
};

// 10 pixels a frame of the line's 40, 2 rows a sample.
constexpr int kWidth = 400;
constexpr int kHeight = 128;

class DepthScanViewTest : public LaidOutViewTest<ExposedSierra>
{
protected:
    // Needs a view, because the point is looked up through the view's data source. The lock ends
    // with the call, so callers take it again to read or set the point's values.
    CursorMeasurements *firstPoint() const
    {
        ParamLocker locker;
        return static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }

    // The straightening window of the lateral wave on sample `centre`, give
    // or take `halfWidth` samples, of the polarity setting.
    void straightenAround(int centre, int halfWidth, int polarity)
    {
        // The settings are times, so sample numbers are scaled by the scan's time span. Sample 30
        // give or take 6 of 64 becomes a position 0.46875 of the span after the start time and a
        // tolerance of 0.09375 of the span.
        ParamLocker locker;
        TofdScanConfig *config = tofd();
        const double p = config->startTime()->value();
        const double q = config->stopTime()->value();
        config->lateralWavePosition()->setValue(p + double(centre) / kSamples * (q - p));
        config->lateralWaveTolerance()->setValue(double(halfWidth) / kSamples * (q - p));
        config->peakPolarity()->setValue(TwoWayChoiceJ(polarity));
    }

    // Sets all four switches at once, so that a case inherits nothing from the one before it.
    void setSwitches(bool straightening, bool indicators, bool removal, bool removalIndicators)
    {
        ParamLocker locker;
        TofdScanConfig *config = tofd();
        config->activateStraightening()->setValueFromVariant(straightening);
        config->straighteningIndicators()->setValueFromVariant(indicators);
        config->removalActive()->setValueFromVariant(removal);
        config->removalIndicators()->setValueFromVariant(removalIndicators);
    }

    // The share of the samples at a time, from the scan's start to its stop
    // time, as the settings hold them.
    double shareOf(double time) const
    {
        // Start time gives 0 and stop time gives 1. The two must differ, or the division has no
        // meaning.
        ParamLocker locker;
        const double p = tofd()->startTime()->value();
        return (time - p) / (tofd()->stopTime()->value() - p);
    }

    // The window the straightening settings give: the shares of J - N, J + N
    // and J over the samples, truncated.
    TrackingWindow expectedWindow() const
    {
        // The values are copied out in a block of their own, since shareOf takes the lock itself
        // for each call.
        double j = 0.0;
        double n = 0.0;
        {
            ParamLocker locker;
            j = tofd()->lateralWavePosition()->value();
            n = tofd()->lateralWaveTolerance()->value();
        }
        // For sample 30 and half width 6 this gives about 24, 36 and 30. Truncation can turn a
        // share that rounding left just under a whole sample into the sample below. The polarity
        // is fixed at 1, so it fits only settings whose polarity is not 0.
        return TrackingWindow{int(std::trunc(kSamples * shareOf(j - n))), int(std::trunc(kSamples * shareOf(j + n))),
                              int(std::trunc(kSamples * shareOf(j))), 1};
    }

    QRgb levelColour(int level)
    {
        // The palette comes from the view's own geometry, so a view must exist and the lock is
        // held while the colour is looked up.
        HViewLock lock(view.get());
        return tableColour(view->geometry().palette, levelIndex(level));
    }

    // The row of a depth through the scan's depth map.
    int rowOfDepth(double depth) const
    {
        ValueTransform map;
        map.setFromScanGeometry(fileKey, scanKey, 0);
        // The inverse map gives the share of the depth side. The middle of sample 30 has the share
        // 30.5 / 64, which falls on row 61 of 128, the second of that sample's two rows.
        return int(std::trunc(map.inverse(depth) * kHeight));
    }

    double depthOfSample(int sample) const
    {
        ValueTransform map;
        map.setFromScanGeometry(fileKey, scanKey, 0);
        // The half sample aims at the middle of a sample, so that a small rounding error on the
        // way back through the map cannot land in its neighbour.
        return map.forward((sample + 0.5) / kSamples);
    }
};

TEST_F(DepthScanViewTest, theFrameListIsTheWholeScanLineOfTheFirstPoint)
{
    struct Case
    {
        const char *what;
        double line;
        quint32 framesPerLine;
        quint32 firstFrame;
    };
    const Case cases[] = {
        {"line 1 of the file", 1.0, kFramesPerLine, kFramesPerLine},
        {"line 2 of 400 frames", 2.0, 400, 800},
        {"line 0, whatever is shown", 0.0, kFramesPerLine, 0},
    };
    {
        // A third line on the index axis, which the file holds no frames of.
        ParamLocker locker;
        file->configRoot()->encoders()->indexAxis()->distance()->setValue(kLines * kAxisStep);
    }
    makeView(0, kWidth, kHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            CursorMeasurements *point = firstPoint();
            point->indexPosition()->setValue(c.line * kAxisStep);
            // Confirms that the position was taken as the intended line, so a clipped or rounded
            // value fails here and not in the frame keys.
            ASSERT_EQ(point->indexStep()->variantValue().toInt(), int(c.line));
        }
        DataMapping &mapping = view->dataMapping();
        // The mapping is changed in place through the reference. Its shown part, 10 frames from 5
        // on, is narrower than the line: the selection must ignore it, while frameRange must
        // report it unchanged.
        mapping.positionCount = c.framesPerLine;
        mapping.firstFrameIndex = 5;
        mapping.frameCount = 10;
        FrameSelection selection;
        view->fillFrameSelection(selection);
        // The size is asserted first, because the loop below runs over the selection and a short
        // list would otherwise pass.
        ASSERT_EQ(selection.keys.size(), int(c.framesPerLine));
        for (int i = 0; i < selection.keys.size(); ++i)
            ASSERT_EQ(selection.keys.at(i), c.firstFrame + quint32(i)) << i;
        GridSettings request;
        view->fillReaderRequestB(request);
        EXPECT_EQ(request.capacity, int(c.framesPerLine)) << "the whole line makes one list";
        int first = 0, shown = 0, perLine = 0;
        view->frameRange(first, shown, perLine);
        EXPECT_EQ(first, 5);
        EXPECT_EQ(shown, 10);
        EXPECT_EQ(perLine, int(c.framesPerLine));
    }
}

TEST_F(DepthScanViewTest, eachFramesColumnShowsThePeakAtTheDepthOfItsSample)
{
    // Straightening would move the peaks and the bands would tint the pixels, so both are off for
    // a plain comparison of colours.
    setSwitches(false, false, false, false);
    makeView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    for (const int frame : {0, 3, 17, 39}) {
        SCOPED_TRACE(frame);
        const int peak = peakSample(tofdBeam, frame);
        // The middle of the frame's 10 pixels: frame 3 is read at column 35 and the last frame,
        // 39, at column 395.
        const int column = frame * kWidth / kFramesPerLine + kWidth / kFramesPerLine / 2;
        const int row = rowOfDepth(depthOfSample(peak));
        EXPECT_EQ(row / (kHeight / kSamples), peak) << "two rows a sample";
        EXPECT_EQ(image.pixel(column, row), levelColour(peakLevel(tofdBeam)));
        // Three samples deeper the column must be back at the low level, so a column filled with
        // the peak's colour does not pass.
        EXPECT_EQ(image.pixel(column, rowOfDepth(depthOfSample(peak + 3))), levelColour(kLowLevel));
    }
}

TEST_F(DepthScanViewTest, aPointStandsInItsFramesMiddleAtTheShareOfItsDepth)
{
    struct Case
    {
        const char *what;
        int mode;
        int frame;
        int sample;
    };
    // Modes 0 and 1 put the scan axis across and mode 2 puts it down, which swaps the pixel counts
    // used for the two directions.
    const Case cases[] = {
        {"scan axis across", 0, 7, 30},
        {"scan axis down", 2, 12, 10},
        {"scan axis across, mirrored", 1, 20, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeView(c.mode, kWidth, kHeight);
        render();
        CursorMeasurements *point = firstPoint();
        const double depth = depthOfSample(c.sample);
        {
            ParamLocker locker;
            point->scanPosition()->setValue(c.frame * kAxisStep);
            static_cast<hmi::param::Leaf *>(point->dataCoordinates()->third())->setValueFromVariant(depth);
            // Both coordinates are read back before they are used, so a value that was not taken
            // is reported here and not as a wrong pixel.
            ASSERT_EQ(point->scanStep()->variantValue().toInt(), c.frame);
            ASSERT_NEAR(static_cast<hmi::param::Leaf *>(point->dataCoordinates()->third())->variantValue().toDouble(),
                        depth, 1e-6);
        }
        // Negative start values cannot match a pixel inside the picture, so a call that writes
        // nothing fails.
        int x = -7;
        int y = -7;
        view->pixelOfPoint(point, x, y);
        const bool across = c.mode < 2;
        const int alongPixels = across ? kWidth : kHeight;
        const int otherPixels = across ? kHeight : kWidth;
        // Half a frame's pixels past the frame's first pixel.
        const double perFrame = double(alongPixels) / kFramesPerLine;
        // Across, frame 7 gives 0.5 + 10 * 7.5 = 75.5 and so pixel 75. Down, a frame has only 3.2
        // pixels, and frame 12 gives 40.5 and so pixel 40.
        int along = int(std::trunc(0.5 + perFrame * (c.frame + 0.5)));
        ValueTransform map;
        map.setFromScanGeometry(fileKey, scanKey, 0);
        int other = int(std::trunc(map.inverse(depth) * otherPixels));
        // Mirroring counts from the far edge: frame 20 lies at 205 unmirrored and at 400 - 205 =
        // 195 here.
        if (c.mode == 1)
            along = kWidth - along;
        EXPECT_EQ(across ? x : y, along);
        EXPECT_EQ(across ? y : x, other);
        view.reset();
    }
    makeView(4, kWidth, kHeight);
    int x = 0;
    int y = 0;
    view->pixelOfPoint(firstPoint(), x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(-1, -1)) << "a special layout places no point";
}

// The blend of a colour of the alpha over an opaque pixel, channel by
// channel, as a source-over fill makes it.
int blended(int source, int alpha, int destination)
{
    // Adding 127 before the division rounds to the nearest level. A source of 128 with alpha 64
    // over 200 gives (8192 + 38200 + 127) / 255 = 182.
    return (source * alpha + destination * (255 - alpha) + 127) / 255;
}

bool nearColour(QRgb seen, QRgb expected)
{
    // Allows two levels a channel for differences in how the painting rounds. Alpha is not
    // compared.
    return std::abs(qRed(seen) - qRed(expected)) <= 2 && std::abs(qGreen(seen) - qGreen(expected)) <= 2
        && std::abs(qBlue(seen) - qBlue(expected)) <= 2;
}

QRgb blendedColour(QRgb band, QRgb under)
{
    // Only the band's alpha weighs the two colours; the result is opaque, like the picture under
    // it.
    const int a = qAlpha(band);
    return qRgb(blended(qRed(band), a, qRed(under)), blended(qGreen(band), a, qGreen(under)),
                blended(qBlue(band), a, qBlue(under)));
}

TEST_F(DepthScanViewTest, theSwitchesOfTheScanSetTheDecodingWindowAndTheBands)
{
    struct Case
    {
        const char *what;
        bool straightening, indicators, removal, removalIndicators;
        // What the case expects, apart from the four switches it sets: whether the decoder
        // straightens, and the band colours in the order of the view's polygons.
        bool straightens;
        QList<QRgb> bands;
    };
    const QRgb green = TofdStraightening::windowBandColour;
    const QRgb orange = TofdStraightening::removalBandColour;
    // Each band needs its own pair of switches. Indicators without straightening draw no green
    // band, and removal needs both of its switches for the orange one.
    const Case cases[] = {
        {"everything on", true, true, true, true, true, {green, orange}},
        {"straightening without its indicators", true, false, false, true, true, {}},
        {"indicators without straightening", false, true, false, false, false, {}},
        {"removal without its indicators", false, false, true, false, false, {}},
        {"removal indicators alone", false, false, false, true, false, {}},
        {"the removal zone alone", false, true, true, true, false, {orange}},
    };
    EXPECT_EQ(qRed(green), 0);
    EXPECT_EQ(qGreen(green), 128);
    EXPECT_EQ(qBlue(green), 0);
    EXPECT_EQ(qAlpha(green), 64);
    EXPECT_EQ(QColor::fromRgba(orange), QColor(255, 165, 0, 80));
    straightenAround(30, 6, 1);
    double zoneStart = 0.0;
    double zoneRange = 0.0;
    {
        ParamLocker locker;
        TofdScanConfig *config = tofd();
        const double p = config->startTime()->value();
        const double q = config->stopTime()->value();
        // The zone runs from 0.75 to 0.875 of the time span, clear of the straightening window,
        // which ends near 0.56. Start and range are read back, so that the expectations use what
        // the settings really hold.
        config->removalZoneStart()->setValueFromVariant(p + 0.75 * (q - p));
        config->removalZoneRange()->setValueFromVariant(0.125 * (q - p));
        zoneStart = config->removalZoneStart()->variantValue().toDouble();
        zoneRange = config->removalZoneRange()->variantValue().toDouble();
    }
    double j = 0.0;
    double n = 0.0;
    {
        ParamLocker locker;
        j = tofd()->lateralWavePosition()->value();
        n = tofd()->lateralWaveTolerance()->value();
    }
    // A tolerance of one sample, because the truncation in expectedWindow may give 29 for a share
    // meant to be 30 / 64.
    EXPECT_NEAR(expectedWindow().centre, 30, 1);
    makeView(0, kWidth, kHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setSwitches(c.straightening, c.indicators, c.removal, c.removalIndicators);
        FrameDecoder decoder;
        view->fillFrameDecoder(decoder);
        EXPECT_EQ(decoder.straighten, c.straightens);
        // Without straightening the decoder must hold the values of a default window, not those
        // left by an earlier case.
        const TrackingWindow none;
        const TrackingWindow expected = c.straightens ? expectedWindow() : none;
        EXPECT_EQ(decoder.trackingWindow.start, expected.start);
        EXPECT_EQ(decoder.trackingWindow.end, expected.end);
        EXPECT_EQ(decoder.trackingWindow.centre, expected.centre);
        EXPECT_EQ(decoder.trackingWindow.polarity, expected.polarity);
        HViewLock lock(view.get());
        const ViewGeometry &shape = view->geometry();
        EXPECT_EQ(shape.polygonColors, c.bands);
        ASSERT_EQ(shape.polygons.size(), c.bands.size());
        for (int i = 0; i < c.bands.size(); ++i) {
            // Across the whole scan axis, from row to row of the depth side.
            const QRect box = shape.polygons.at(i).boundingRect();
            // The colour tells which settings the band comes from: the tolerance window for green,
            // the removal zone for orange.
            const double from = c.bands.at(i) == green ? shareOf(j - n) : shareOf(zoneStart);
            const double to = c.bands.at(i) == green ? shareOf(j + n) : shareOf(zoneStart + zoneRange);
            EXPECT_EQ(box.left(), 0);
            // The right side of the bounding box is the largest x of the polygon's points, so it
            // is 400, one past the last pixel column.
            EXPECT_EQ(box.right(), kWidth);
            // For the removal zone this is row 96 to row 112 of 128, and for the window about row
            // 48 to row 72.
            EXPECT_EQ(box.top(), int(kHeight * from));
            EXPECT_EQ(box.bottom(), int(kHeight * to));
        }
    }
    EXPECT_GT(zoneRange, 0.0);
}

TEST_F(DepthScanViewTest, aPolarityOf0TracksTheLowestSampleAndAnyOtherTheHighest)
{
    makeView(0, kWidth, kHeight);
    setSwitches(true, false, false, false);
    for (const int polarity : {0, 1}) {
        SCOPED_TRACE(polarity);
        straightenAround(30, 6, polarity);
        FrameDecoder decoder;
        view->fillFrameDecoder(decoder);
        ASSERT_TRUE(decoder.straighten);
        // The setting 0 becomes -1 in the tracking window. It is checked here because
        // expectedWindow knows only the polarity 1.
        EXPECT_EQ(decoder.trackingWindow.polarity, polarity == 0 ? -1 : 1);
    }
}

TEST_F(DepthScanViewTest, theWindowBandBlendsGreenOverTheStraightenedFrames)
{
    straightenAround(30, 6, 1);
    setSwitches(true, true, false, false);
    makeView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    const QRgb low = levelColour(kLowLevel);
    const QRgb green = TofdStraightening::windowBandColour;
    const TrackingWindow window = expectedWindow();
    // The sample probed two past the window's start must come before the centre, where the
    // straightened peak lies.
    ASSERT_LT(window.start + 2, window.centre);
    for (const int frame : {2, 21}) {
        SCOPED_TRACE(frame);
        const int column = frame * kWidth / kFramesPerLine + 5;
        // Every peak moved onto the window's centre, under the band.
        const QRgb centre = image.pixel(column, window.centre * kHeight / kSamples);
        const QRgb peak = blendedColour(green, levelColour(peakLevel(tofdBeam)));
        EXPECT_TRUE(nearColour(centre, peak)) << std::hex << centre << " " << peak;
        // Inside the band, away from its outline and the centre: low samples
        // under green.
        const QRgb inside = image.pixel(column, (window.start + 2) * kHeight / kSamples);
        EXPECT_TRUE(nearColour(inside, blendedColour(green, low))) << std::hex << inside;
        // The colour comparison allows a small difference, so this makes sure that the band has
        // changed the pixel at all.
        EXPECT_NE(inside, low);
        // Four samples past the window's end, about row 80, the colour must match exactly, since
        // no band covers it.
        EXPECT_EQ(image.pixel(column, (window.end + 4) * kHeight / kSamples), low) << "below the band";
    }
}

TEST_F(DepthScanViewTest, theHyperbolicCursorIsMadeOnlyOfARegisteredKindAndWithinTheCursorLimit)
{
    makeView(0, kWidth, kHeight);
    // Depends on kind 9 having no maker yet. The registry is reached through static calls, so a
    // maker left by another test would break this step.
    EXPECT_TRUE(view->addHyperbolicCursor(-1).isEmpty()) << "no maker of kind 9";
    EXPECT_TRUE(tookLoggedError(QStringLiteral("9")));
    // The cursor classes of the tests stand in for the kind's own class,
    // which start-up registers.
    HViewCursorManager::registerKind(HyperbolicCursor::kind, [](HView *on, int layerId, const AxisPair &axes) {
        return new TestCursor(on, layerId, axes, HyperbolicCursor::kind, true, false, nullptr);
    });
    const QString first = view->addHyperbolicCursor(-1);
    EXPECT_FALSE(first.isEmpty());
    HViewCursorManager &cursors = view->cursorManager();
    ASSERT_GE(cursors.indexOfCursor(first), 0);
    EXPECT_EQ(cursors.cursorAt(cursors.indexOfCursor(first))->kind(), HyperbolicCursor::kind);
    // The assertion also keeps the loop finite: an add that fails leaves the count as it was, and
    // the loop would never reach the limit.
    while (cursors.count() < HViewCursorManager::maxCursors)
        ASSERT_FALSE(view->addHyperbolicCursor(-1).isEmpty());
    EXPECT_TRUE(view->addHyperbolicCursor(-1).isEmpty()) << "a 62nd cursor";
    EXPECT_TRUE(tookLoggedError(QStringLiteral("already holds 61 cursors")));
    // The refused cursor must not have been added before the limit was noticed.
    EXPECT_EQ(cursors.count(), HViewCursorManager::maxCursors);
    view.reset();
    // Takes the maker out again, since the registration does not end with the view.
    HViewCursorManager::registerKind(HyperbolicCursor::kind, nullptr);
}

TEST_F(DepthScanViewTest, theHitListOffersTheSecondXOfTheDataSource)
{
    makeView(0, kWidth, kHeight);
    const QList<DataDimension> records = view->dataDimensions();
    ASSERT_EQ(records.size(), 1);
    EXPECT_FALSE(records.first().shown);
    EXPECT_EQ(records.first().axisKind, 7);
    EXPECT_EQ(records.first().fileKey, fileKey);
    EXPECT_EQ(records.first().dataSourcePath, view->dataSourcePath());
    EXPECT_EQ(records.first().first, 0);
    EXPECT_EQ(records.first().count, 0);
}

TEST_F(DepthScanViewTest, theSidesShowTheScanAxisAndTheDepthsOfTheSamplesByLayout)
{
    makeView(0, kWidth, kHeight);
    ValueTransform map;
    map.setFromScanGeometry(fileKey, scanKey, 0);
    const float firstDepth = float(map.forward(0.0));
    const float lastDepth = float(map.forward(HViewSierra::depthSpan));
    // The two depths must differ, or a side with its ends exchanged could pass below.
    EXPECT_LT(firstDepth, lastDepth);
    for (const int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        view->applyLayoutMode(quint32(mode), true);
        float a0 = -1, a1 = -1, b0 = -1, b1 = -1;
        view->rangeOfSide1(a0, a1);
        view->rangeOfSide2(b0, b1);
        float scan0 = 0, scan1 = 0;
        // The scan range is taken from the view's own mapping, so the test checks which side
        // carries it in each layout, not how it is worked out.
        view->dataMapping().valueRange(&scan0, &scan1);
        const bool across = mode < 2;
        EXPECT_FLOAT_EQ(across ? a0 : b0, scan0);
        EXPECT_FLOAT_EQ(across ? a1 : b1, scan1);
        EXPECT_FLOAT_EQ(across ? b0 : a0, firstDepth);
        EXPECT_FLOAT_EQ(across ? b1 : a1, lastDepth);
    }
}

// View 24 named by a layout on a scan of another kind.
class DepthScanOnPlainScanTest : public LaidOutViewTest<ExposedSierra, ViewDataFileTest>
{
};

TEST_F(DepthScanOnPlainScanTest, aScanWithoutStraighteningIsDrawnAsWithStraighteningOffWithOneErrorLine)
{
    makeView(0, kWidth, kHeight);
    // The error comes from making the view and is taken from the log here, so that the later check
    // sees only new ones.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no time-of-flight diffraction scan")));
    {
        hmi::param::ParamLocker locker;
        // With no straightening settings to watch, the flag is left with exactly the display
        // settings.
        EXPECT_EQ(view->changeFlag(HViewSierra::straighteningFlag)->watchedParams(), displaySettingsNodes());
    }
    // Decoding is set up several times, so that an error logged on each call, and not once for the
    // view, would show in the check after the drawing.
    for (int i = 0; i < 3; ++i) {
        FrameDecoder decoder;
        view->fillFrameDecoder(decoder);
        EXPECT_FALSE(decoder.straighten);
        EXPECT_EQ(decoder.trackingWindow.end, TrackingWindow().end);
        HViewLock lock(view.get());
        EXPECT_TRUE(view->geometry().polygons.isEmpty());
    }
    render();
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one line for the view";
    // Beam 0 of the file's frames, drawn as the scan's samples.
    const QImage image = picture();
    HViewLock lock(view.get());
    const QRgb peak = tableColour(view->geometry().palette, levelIndex(peakLevel(0)));
    const int frame = 4;
    // Unstraightened, the peak stays on its own sample: column 45 for frame 4, and two rows for
    // each sample.
    EXPECT_EQ(image.pixel(frame * kWidth / kFramesPerLine + 5, peakSample(0, frame) * kHeight / kSamples), peak);
}

} // namespace depthscanviewtest
