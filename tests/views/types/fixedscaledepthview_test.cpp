// The fixed-scale scan-over-depth view, drawn from the TOFD data file: whole
// pixels per frame at its default scale (3 when too narrow or no frame is
// shown), the decoding left as the base fills it without straightening and
// centred on the sample of depth 0 with it, the watches of a TOFD scan and
// of another, the hit list and the hyperbolic cursor.
#include "depthscanviewfixture.h"

#include "../cursors/testcursor.h"

#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"
#include "views/framework/mappingconstants.h"
#include "views/types/hviewpapa.h"

#include "document/stages/framedecoder.h"

#include "config/part/partconfig.h"
#include "config/views/valuetransform.h"

#include "common/loggederrors.h"

#include <cmath>

namespace fixedscaledepthviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// Makes fillFrameDecoder callable from the tests, and inherits the constructors so that the
// fixture can build this class with the arguments it passes for the base.
class ExposedPapa : public HViewPapa
{
public:
    using HViewPapa::fillFrameDecoder;
    using HViewPapa::HViewPapa;
};

using FixedScaleDepthViewTest = LaidOutViewTest<ExposedPapa>;

// Looks the level up in the palette the view holds at that moment, so the expected colour follows
// the view and is no fixed RGB value. The lock covers the palette read because the view's render
// thread works with the same geometry.
QRgb colourOf(HView &view, int level)
{
    HViewLock lock(&view);
    return tableColour(view.geometry().palette, levelIndex(level));
}

// All rows run on one view, so the scale of one row is still in place when the next is worked out.
// That is why the row without frames comes after the one that leaves 10 pixels a frame: a stale 10
// would show against the expected 3.
TEST_F(FixedScaleDepthViewTest, atTheDefaultScaleEachFrameIsAWholeNumberOfPixelsWide)
{
    struct Case
    {
        const char *what;
        int pixels;
        quint32 frames;
        float pixelsPerFrame;
        // Whole frames that fit into the pixels, not the frames there are: 300 pixels at 8 each
        // give 37 of 40 frames, and 200 at 3 each give 66 even when no frame is shown.
        int framesDrawn;
    };
    const Case cases[] = {
        {"1000 pixels for 100 frames", 1000, 100, 10.0f, 100},
        // After a scale of 10 pixels a frame: no quotient for no frame.
        {"no shown frame", 200, 0, 3.0f, 66},
        {"300 pixels for 40 frames: rounded up", 300, 40, 8.0f, 37},
        {"200 pixels for 100 frames: too narrow", 200, 100, 3.0f, 66},
    };
    makeView(0, 100, 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Mode 0 lays the frames along the width and mode 2 along the height. The other side is
        // set to 77, so that reading the wrong side is noticed: 77 pixels for 100 frames would
        // give 3 pixels a frame instead of 10.
        for (const int mode : {0, 2}) {
            SCOPED_TRACE(mode);
            view->applyLayoutMode(quint32(mode), true);
            // Held from the first write to the geometry to the last check, so that no rendering
            // sees half of a row's values or changes the scale before it is compared.
            HViewLock lock(view.get());
            ViewGeometry &shape = view->geometry();
            shape.width = mode == 0 ? c.pixels : 77;
            shape.height = mode == 0 ? 77 : c.pixels;
            view->dataMapping().frameCount = c.frames;
            view->updateWholePixelScale();
            const PixelScale &scale = view->renderSettings().pixelScale;
            EXPECT_FLOAT_EQ(scale.pixelsPerLine, c.pixelsPerFrame);
            EXPECT_FLOAT_EQ(scale.linesPerPixel, 1.0f / c.pixelsPerFrame);
            EXPECT_EQ(scale.visibleCells, c.framesDrawn);
            EXPECT_EQ(scale.markCount, mappingconstants::markCount);
            EXPECT_EQ(scale.markLength, int(mappingconstants::markLengthShare * c.pixels));
        }
    }
}

// On 100 pixels the quotient 100 / 40 = 2.5 becomes 3, so 33 frames fit and column 99 is left
// over. On 400 pixels the frames fill the width exactly.
TEST_F(FixedScaleDepthViewTest, aGrabShowsEachFramesPeakOverItsWholePixels)
{
    struct Case
    {
        int width;
        int pixelsPerFrame;
        int framesDrawn;
    };
    // 40 frames: 10 pixels each on 400, 3 each on 100 (33 of them).
    for (const Case c : {Case{400, 10, 40}, Case{100, 3, 33}}) {
        SCOPED_TRACE(c.width);
        makeView(0, c.width, 128);
        render();
        const QImage image = picture();
        const QRgb peak = colourOf(*view, peakLevel(tofdBeam));
        for (const int frame : {0, 6, c.framesDrawn - 1}) {
            SCOPED_TRACE(frame);
            // The picture is 128 rows high and shows each sample on two rows, so sample s begins
            // at row 2 * s.
            const int row = peakSample(tofdBeam, frame) * 2;
            int columns = 0;
            // The count also covers the frame before and the one after, so a peak that spills into
            // a neighbour raises it above the frame's width. The bounds keep pixel() inside the
            // image: on 100 pixels, frame 32 is searched from column 93 to 99.
            for (int x = std::max(0, (frame - 1) * c.pixelsPerFrame);
                 x < std::min(c.width, (frame + 2) * c.pixelsPerFrame); ++x)
                columns += image.pixel(x, row) == peak;
            EXPECT_EQ(columns, c.pixelsPerFrame);
            // The count alone would also hold for a run shifted by a column; the first and last
            // column of the frame fix its place.
            EXPECT_EQ(image.pixel(frame * c.pixelsPerFrame, row), peak);
            EXPECT_EQ(image.pixel((frame + 1) * c.pixelsPerFrame - 1, row), peak);
        }
        // Past the last whole frame the picture holds no frame.
        const int past = c.framesDrawn * c.pixelsPerFrame;
        // Row 0 of the same column serves as the background. On 100 pixels this looks at column 99
        // only, and on 400 the loop has no column to visit.
        for (int x = past; x < c.width; ++x)
            EXPECT_EQ(image.pixel(x, peakSample(tofdBeam, 0) * 2), image.pixel(x, 0)) << x;
        view.reset();
    }
}

TEST_F(FixedScaleDepthViewTest, withoutStraighteningTheDecodingIsTheBaseFillsAndWithItCentredOnDepth0)
{
    makeView(0, 400, 128);
    int samples = 0;
    {
        ParamLocker locker;
        TofdScanConfig *config = tofd();
        const double p = config->startTime()->value();
        const double q = config->stopTime()->value();
        config->activateStraightening()->setValueFromVariant(false);
        // Puts the lateral wave at sample 30 with a tolerance of 6 samples, expressed as shares of
        // the span from start to stop time, so the test does not depend on the times in the data
        // file.
        config->lateralWavePosition()->setValue(p + 30.0 / kSamples * (q - p));
        config->lateralWaveTolerance()->setValue(6.0 / kSamples * (q - p));
        samples = scan()->child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt();
    }
    FrameDecoder base;
    // The reference: with straightening off, fillFrameDecoder has to agree with this fill field by
    // field.
    view->fillScanLayout(base);
    FrameDecoder off;
    view->fillFrameDecoder(off);
    EXPECT_FALSE(off.straighten);
    EXPECT_EQ(off.trackingWindow.centre, base.trackingWindow.centre);
    EXPECT_EQ(off.trackingWindow.start, base.trackingWindow.start);
    EXPECT_EQ(off.groupNumber, base.groupNumber);
    EXPECT_EQ(off.beamIndex, base.beamIndex);
    EXPECT_EQ(off.beamCountCap, base.beamCountCap);
    EXPECT_EQ(off.expectedSampleCount, base.expectedSampleCount);
    EXPECT_EQ(off.gainDb, base.gainDb);
    EXPECT_EQ(off.copySamples, base.copySamples);

    {
        ParamLocker locker;
        tofd()->activateStraightening()->setValueFromVariant(true);
    }
    // A new decoder, so that nothing of the earlier fill can pass for a result of this one.
    FrameDecoder on;
    view->fillFrameDecoder(on);
    ASSERT_TRUE(on.straighten);
    // The inverse of depth 0 is a share of the A-scan, which the sample count turns into a sample
    // number. Adding 0.5 before the floor takes 30.5 to 31 and 30.4 to 30.
    ValueTransform depth;
    depth.setFromScanGeometry(fileKey, scanKey, 0);
    // The sample of depth 0, halves rounded up.
    EXPECT_EQ(on.trackingWindow.centre, int(std::floor(samples * depth.inverse(0.0) + 0.5)));
    EXPECT_LT(on.trackingWindow.start, on.trackingWindow.end);
}

TEST_F(FixedScaleDepthViewTest, aTofdScanIsWatchedForItsStraighteningAndThePartsThickness)
{
    makeView(0, 400, 128);
    ParamLocker locker;
    // Beside the display settings, which the flag refreshes.
    QSet<hmi::param::Param *> expected = displaySettingsNodes();
    expected << tofd()->lateralWavePosition() << tofd()->activateStraightening()
             << file->configRoot()->part()->thickness();
    // The sets are compared as a whole, so a param watched in excess fails the test just as a
    // missing one does.
    EXPECT_EQ(view->changeFlag(HViewPapa::straighteningFlag)->watchedParams(), expected);
}

TEST_F(FixedScaleDepthViewTest, theHitListOffersTheAngularCursorAndTheSecondXAndAHyperbolicCursorIsMade)
{
    makeView(0, 400, 128);
    const QList<DataDimension> records = view->dataDimensions();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).axisKind, 3);
    EXPECT_EQ(records.at(1).axisKind, 7);
    for (const DataDimension &record : records) {
        EXPECT_FALSE(record.shown);
        EXPECT_EQ(record.fileKey, fileKey);
        EXPECT_EQ(record.dataSourcePath, view->dataSourcePath());
    }
    // The maker hands out a TestCursor, so the test needs no real hyperbolic cursor and only
    // checks that the view asks for this kind.
    HViewCursorManager::registerKind(HyperbolicLayerKind, [](HView *on, int layerId, const AxisPair &axes) {
        return new TestCursor(on, layerId, axes, HyperbolicLayerKind, true, false, nullptr);
    });
    EXPECT_FALSE(view->addHyperbolicCursor(-1).isEmpty());
    // The registration is shared by all views, so it is taken back for later tests, and the view
    // goes first so that it does not outlive the maker of its cursor.
    view.reset();
    HViewCursorManager::registerKind(HyperbolicLayerKind, nullptr);
}

using FixedScaleDepthOnPlainScanTest = LaidOutViewTest<ExposedPapa, ViewDataFileTest>;

// The straightening params belong to TOFD scans. For another kind the view has to do without them:
// only the display settings are watched, the decoder stays unstraightened and nothing is logged.
TEST_F(FixedScaleDepthOnPlainScanTest, aScanOfAnotherKindIsWatchedWithoutTheStraighteningMembers)
{
    makeView(0, 400, 128);
    {
        ParamLocker locker;
        EXPECT_EQ(view->changeFlag(HViewPapa::straighteningFlag)->watchedParams(), displaySettingsNodes());
    }
    FrameDecoder decoder;
    view->fillFrameDecoder(decoder);
    EXPECT_FALSE(decoder.straighten);
    render();
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "another kind of scan is no error";
    // Beam 0 of the file's frames.
    const QImage image = picture();
    // Column 45 is the middle of frame 4, as 400 pixels for 40 frames give 10 each.
    EXPECT_EQ(image.pixel(4 * 10 + 5, peakSample(0, 4) * 2), colourOf(*view, peakLevel(0)));
}

} // namespace fixedscaledepthviewtest
