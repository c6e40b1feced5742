// The scan-axis view over geometric depth on the line-buffer family, drawn
// from the TOFD data file: a column a frame of the first point's line with
// the beam's peak at the row of its sample, the index table of the samples
// across the scan axis, the pixel of a point through the scan's depth map,
// the sides by layout, the hyperbolic cursor within the cursor limit, and
// the depth map's inputs watched only on a time-of-flight diffraction scan.
#include "acrosstable.h"
#include "depthscanviewfixture.h"
#include "spreadlevels.h"

#include "../cursors/testcursor.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewmike.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/part/partconfig.h"
#include "config/views/valuetransform.h"

#include "param/enums/layerkind.h"

#include "common/loggederrors.h"

#include <cmath>

namespace geometricdepthviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// A column a frame of the line's 40; two rows a sample.
constexpr int kWidth = 50;
// Sample s fills rows 2s and 2s + 1, so a peak at sample 10 has to show on rows 20 and 21.
constexpr int kHeight = 2 * kSamples;
// HViewMike watches the depth map's inputs on this change flag.
constexpr int kDepthSettingsFlag = 5;

// Holds what the tests compare against: the point that is moved, the palette's colours and the
// depths of the scan's own map. Each test builds its view with makeView first, as firstPoint and
// levelColour read from it.
class GeometricDepthViewTest : public LaidOutViewTest<HViewMike>
{
protected:
    // The static cast relies on the view's data source being a layer. The lock ends with the
    // return, so a caller that writes to the point takes its own.
    CursorMeasurements *firstPoint() const
    {
        ParamLocker locker;
        return static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }

    // Looks the colour up in the view's palette under the view lock. The levels must have distinct
    // colours, or a pixel of the wrong level could match by chance.
    QRgb levelColour(int level)
    {
        HViewLock lock(view.get());
        const auto colour = [this](int of) { return tableColour(view->geometry().palette, levelIndex(of)); };
        EXPECT_TRUE(eachWrittenLevelHasItsOwnColour(colour));
        return colour(level);
    }

    // Runs a fresh transform filled from the same scan, so the expected depths follow the data
    // file's settings and are not fixed numbers here.
    double depthOfShare(double share) const
    {
        ValueTransform map;
        map.setFromScanGeometry(fileKey, scanKey, 0);
        return map.forward(share);
    }
};

TEST_F(GeometricDepthViewTest, eachFramesColumnShowsThePeakAtTheRowsOfItsSample)
{
    makeView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    // The first and the last frame of the line are included to catch a column shifted by one at
    // either end.
    for (const int frame : {0, 3, 17, kFramesPerLine - 1}) {
        SCOPED_TRACE(frame);
        const int peak = peakSample(tofdBeam, frame);
        EXPECT_EQ(image.pixel(frame, 2 * peak), levelColour(peakLevel(tofdBeam)));
        EXPECT_EQ(image.pixel(frame, 2 * peak + 1), levelColour(peakLevel(tofdBeam)));
        // Three samples past the peak, six rows further down, the beam is back at the low level.
        // This catches a peak smeared over the column.
        EXPECT_EQ(image.pixel(frame, 2 * (peak + 3)), levelColour(kLowLevel));
    }
}

TEST_F(GeometricDepthViewTest, theIndexTableNamesTheSampleShownAtEachPixelAcrossTheScanAxis)
{
    struct Case
    {
        const char *what;
        int mode;
        int width;
        int height;
        quint32 samples;
    };
    // Modes 0 and 1 spread the samples over the height, mode 3 over the width. The first two cases
    // squeeze two samples into a pixel; the last has fewer samples than rows, so some samples fill
    // more than one row.
    const Case cases[] = {
        {"512 samples over 256 rows", 0, 40, 256, 512},
        {"512 samples over 256 columns", 3, 256, 40, 512},
        {"64 samples over 100 rows", 1, 40, 100, 64},
    };
    makeView(0, kWidth, kHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Dereferencing the pointer yields a reference type, so decay_t strips it to the plain
        // view class for the template. The callback sets the case's sample count in the data
        // mapping, independent of the file's.
        expectAcrossTableSpreads<std::decay_t<decltype(*view)>>(
            *view, c.mode, c.width, c.height, int(c.samples),
            [&c](auto &shown) { shown.dataMapping().sampleCount = c.samples; });
    }
}

TEST_F(GeometricDepthViewTest, aPointStandsAtItsScanStepAndAtTheShareOfItsDepth)
{
    struct Case
    {
        const char *what;
        int mode;
        int frame;
        double share;
    };
    const Case cases[] = {
        {"half way down", 0, 7, 0.5},
        {"a quarter across", 2, 12, 0.25},
        {"mirrored across", 1, 20, 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeView(c.mode, kWidth, kHeight);
        render();
        CursorMeasurements *point = firstPoint();
        {
            // The position is written as frame times axis step, and the third data coordinate
            // takes the depth. The scan step is asserted first, so that a wrong conversion to
            // frames is not mistaken for a wrong pixel.
            ParamLocker locker;
            point->scanPosition()->setValue(c.frame * kAxisStep);
            static_cast<hmi::param::Leaf *>(point->dataCoordinates()->third())
                ->setValueFromVariant(depthOfShare(c.share));
            ASSERT_EQ(point->scanStep()->variantValue().toInt(), c.frame);
        }
        // No case expects a pixel near -7, so a coordinate that pixelOfPoint leaves unwritten
        // fails the checks below.
        int x = -7;
        int y = -7;
        view->pixelOfPoint(point, x, y);
        const bool across = c.mode < 2;
        // A share of 0.25 over the width of 50 gives 12.5, cut to 12. One pixel of tolerance
        // covers the rounding on the way to a depth and back.
        const int other = int(std::trunc(c.share * (across ? kHeight : kWidth)));
        EXPECT_NEAR(across ? y : x, other, 1) << "the depth map's share";
        // The mirrored layout counts from the far edge: frame 20 stands at column 50 - 20 = 30.
        EXPECT_EQ(across ? x : y, c.mode == 1 ? kWidth - c.frame : c.frame);
        view.reset();
    }
}

TEST_F(GeometricDepthViewTest, theSidesShowTheScanAxisPixelsAndTheDepthsOfTheSamplesByLayout)
{
    makeView(0, kWidth, kHeight);
    const float firstDepth = float(depthOfShare(0.0));
    const float lastDepth = float(depthOfShare(HViewMike::depthSpan));
    // The two depths must differ and rise, otherwise swapped ends of a side would go unnoticed.
    EXPECT_LT(firstDepth, lastDepth);
    const float unwritten = -3.0f;
    for (const int mode : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        view->applyLayoutMode(quint32(mode), true);
        float a0 = unwritten, a1 = unwritten, b0 = unwritten, b1 = unwritten;
        view->rangeOfSide1(a0, a1);
        view->rangeOfSide2(b0, b1);
        // Modes above 3 have no sides to report, and both calls must then leave their arguments as
        // they were.
        if (mode > 3) {
            EXPECT_EQ(QVector<float>({a0, a1, b0, b1}), QVector<float>(4, unwritten));
            continue;
        }
        const bool across = mode < 2;
        EXPECT_FLOAT_EQ(across ? a0 : b0, 0.0f);
        // The scan-axis side runs over the view's pixels, not the frames: it ends at 50 although
        // the line has 40 frames. Mirrored layouts report the same ends, not swapped.
        EXPECT_FLOAT_EQ(across ? a1 : b1, float(across ? kWidth : kHeight));
        EXPECT_FLOAT_EQ(across ? b0 : a0, firstDepth);
        EXPECT_FLOAT_EQ(across ? b1 : a1, lastDepth);
    }
}

TEST_F(GeometricDepthViewTest, aHyperbolicCursorIsMadeUntilTheViewHolds61Cursors)
{
    makeView(0, kWidth, kHeight);
    // The registry is static and outlives this view, so the factory registered here has to be
    // removed at the end of the test.
    HViewCursorManager::registerKind(HyperbolicLayerKind, [](HView *on, int layerId, const AxisPair &axes) {
        return new TestCursor(on, layerId, axes, HyperbolicLayerKind, true, false, nullptr);
    });
    HViewCursorManager &cursors = view->cursorManager();
    const QString first = view->addHyperbolicCursor(-1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(cursors.cursorAt(cursors.indexOfCursor(first))->kind(), int(HyperbolicLayerKind));
    // The assertion leaves the test at the first refused cursor; without it a refusal below the
    // limit would loop forever.
    while (cursors.count() < HViewCursorManager::maxCursors)
        ASSERT_FALSE(view->addHyperbolicCursor(-1).isEmpty());
    EXPECT_TRUE(view->addHyperbolicCursor(-1).isEmpty()) << "a 62nd cursor";
    EXPECT_TRUE(tookLoggedError(QStringLiteral("already holds 61 cursors")));
    // The view is destroyed before its cursor kind is unregistered.
    view.reset();
    HViewCursorManager::registerKind(HyperbolicLayerKind, nullptr);
}

TEST_F(GeometricDepthViewTest, aTofdScanIsWatchedForItsLateralWaveItsProbeSpacingAndThePartsThickness)
{
    makeView(0, kWidth, kHeight);
    ParamLocker locker;
    // The sets compare parameters by address and ignore order. A missing parameter fails the test,
    // and so does an extra one.
    const QSet<hmi::param::Param *> expected{tofd()->lateralWavePosition(), tofd()->probeCenterSpacing(),
                                             file->configRoot()->part()->thickness()};
    EXPECT_EQ(view->changeFlag(kDepthSettingsFlag)->watchedParams(), expected);
}

using GeometricDepthOnPlainScanTest = LaidOutViewTest<HViewMike, ViewDataFileTest>;

TEST_F(GeometricDepthOnPlainScanTest, aScanOfAnotherKindIsWatchedWithoutTheLateralWave)
{
    makeView(0, kWidth, kHeight);
    {
        // The block gives the parameter lock back before the render, which should not run under
        // it.
        ParamLocker locker;
        EXPECT_TRUE(view->changeFlag(kDepthSettingsFlag)->watchedParams().isEmpty());
    }
    render();
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "another kind of scan is no error";
}

} // namespace geometricdepthviewtest
