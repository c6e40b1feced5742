// The gate on a real A-scan of the view tests' data file: where gates stand
// when added one after another, the echo and the crossing it finds on the
// rendered frames and on a table of small A-scans, the tracking and the
// synchronised gates, its hit areas and its pixels with the mirror and the
// echo marker.
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/rectificationmode.h"

#include "../../types/ascanviewfixture.h"
#include "views/cursors/kinds/daccurvecursor.h"
#include "views/framework/renderstagekind.h"

#include "views/cursors/cursorhitarea.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/datamapping.h"
#include "views/framework/viewappearance.h"

#include "document/frames/sampleblock.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/processing/curvepoint.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/processingresult.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/enums/gatesyncmode.h"
#include "param/enums/gatetrigger.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"

#include "gatefound.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace gatecursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;
using namespace gatefound;

// Opaque black, in the form QImage::pixel returns it, so an unpainted pixel compares equal without
// masking.
constexpr QRgb background = 0xFF000000;

// Each test makes its own view with makeView, after SetUp has registered the gate kind; some
// change the scan first. Samples then reach a gate either through a rendered frame or directly
// through onViewEvent, and the results are read back from its layer.
class GateCursorTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        // The handle size sets the extent of the hit areas and is shared by all views, so the
        // former value is kept for TearDown.
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
    }

    void TearDown() override
    {
        viewAppearance().targetPixelSize = savedHandleSize;
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        AScanViewTest::TearDown();
    }

    // Gates are added through the view, as the application would, and then looked up by their id.
    // The result is null if the cursor found is not a GateCursor, which is why the callers assert
    // it.
    GateCursor *addGate()
    {
        const QString id = view->addGateCursor(-1);
        EXPECT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = view->cursorManager();
        return dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    }

    // Reads a value of the scan by its node name and takes the parameter lock itself. The child is
    // not checked for null, so the name must exist in the scan.
    double scanNumber(const char *name)
    {
        ParamLocker locker;
        return scan()->child(QLatin1String(name))->variantValue().toDouble();
    }

    // Draws the gate alone, without the view's picture, so every pixel that differs from the
    // background was painted by the gate.
    QImage painted(GateCursor &gate)
    {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        gate.draw(&painter);
        return image;
    }

    static constexpr int handleSize = 4;
    int savedHandleSize = 0;
};

// Adds 22 gates without removing one, so the place of each depends on the number before it.
TEST_F(GateCursorTest, gatesAddedOneAfterAnotherStaggerAlongTheScanAndRiseEveryThird)
{
    makeView();
    const double s0 = std::trunc(scanNumber("startPath"));
    const double r = scanNumber("rangePath");
    ASSERT_GT(r, 0.0);
    // Positions are held on the sample grid.
    const double halfSample = r / (scanNumber("computedIntH") - 1) / 2;
    // The steps go round 1, 2, 3 and the level rises by 10 after each round. After 75 it stops at
    // 80 rather than 85, and the last row shows that a further round stays there.
    const struct
    {
        int steps;
        int level;
    } expected[] = {{1, 25}, {2, 25}, {3, 25}, {1, 35}, {2, 35}, {3, 35}, {1, 45}, {2, 45}, {3, 45}, {1, 55}, {2, 55},
                    {3, 55}, {1, 65}, {2, 65}, {3, 65}, {1, 75}, {2, 75}, {3, 75}, {1, 80}, {2, 80}, {3, 80}, {1, 80}};
    int n = 0;
    for (const auto &e : expected) {
        GateCursor *gate = addGate();
        ASSERT_TRUE(gate);
        TwoPointCursorProperties &layer = layerOf(*gate);
        ParamLocker locker;
        // The start is truncated to a whole number before it is put on the sample grid; hence the
        // tolerance of half a sample rather than equality.
        const double start = std::trunc(r * GateCursor::staggerShare * e.steps + s0);
        EXPECT_NEAR(layer.point(0)->ultrasoundPosition()->value(), start, halfSample) << "gate " << n;
        // The end is the start plus a fixed share of the range, cut off at the end of the range,
        // s0 + r.
        EXPECT_NEAR(layer.point(1)->ultrasoundPosition()->value(),
                    std::trunc(std::min(s0 + r, start + r * GateCursor::widthShare)), halfSample)
            << "gate " << n;
        EXPECT_DOUBLE_EQ(layer.point(0)->amplitude()->value(), e.level) << "gate " << n;
        EXPECT_DOUBLE_EQ(layer.point(1)->amplitude()->value(), e.level) << "gate " << n;
        EXPECT_EQ(layer.color()->integerValue(), GateCursor::gateColourIndex);
        EXPECT_EQ(gate->markerStyle(), FreehandCursor::tickMarker);
        ++n;
    }
}

TEST_F(GateCursorTest, theEndFollowsTheLevelAndTheLabelShowsWhileTheViewShowsGateLabels)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->readingLabel());
    TwoPointCursorProperties &layer = layerOf(*gate);
    {
        ParamLocker locker;
        // Just the start point is written; the end must take the level over by itself.
        layer.point(0)->amplitude()->setValue(33.0);
    }
    {
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(layer.point(1)->amplitude()->value(), 33.0);
        // The option is switched off after the first gate was made, so the second one shows what a
        // gate takes from it on being added.
        static_cast<hmi::param::Leaf *>(
            view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::viewGateIndication)))
            ->setValueFromVariant(false);
    }
    GateCursor *unlabelled = addGate();
    ASSERT_TRUE(unlabelled);
    EXPECT_FALSE(unlabelled->readingLabel());
}

TEST_F(GateCursorTest, withInterfaceTrackingNewGatesStartAtTheScansStartAndRiseByHalfSteps)
{
    {
        ParamLocker locker;
        // The flag is set before makeView, so the view is built on a scan that already tracks its
        // interface.
        static_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("iftActive")))->setValueFromVariant(true);
    }
    makeView();
    // The A-scan asks for its interface gate, whose kind is not made here.
    EXPECT_TRUE(tookLoggedError("kind 15"));
    // Makes sure the flag survived the making of the view; without it the test would check
    // ordinary gates.
    ASSERT_NE(scanNumber("iftActive"), 0.0);
    const double s0 = std::trunc(scanNumber("startPath"));
    // The level still rises after every third gate, but by 5 instead of 10: 25, then 30, then 35.
    // The starts do not move along the scan at all.
    const int levels[] = {25, 25, 25, 30, 30, 30, 35};
    for (int level : levels) {
        GateCursor *gate = addGate();
        ASSERT_TRUE(gate);
        TwoPointCursorProperties &layer = layerOf(*gate);
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(layer.point(0)->ultrasoundPosition()->value(), s0);
        EXPECT_DOUBLE_EQ(layer.point(0)->amplitude()->value(), level);
    }
}

TEST_F(GateCursorTest, theGateFindsTheEchoAndItsCrossingOnTheRenderedFrames)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // The window spans the whole A-scan at a level of 5 %, so the echo is found wherever the frame
    // has it.
    setWindow(*gate, 0, kSamples - 1, 5.0);
    for (int beam : {0, 2, 3}) {
        for (int frame : {0, 3, 41}) {
            // The frame has to be chosen and rendered before the readings are asked for; the gate
            // gets its samples from the rendering.
            showFrame(frame, beam);
            render();
            const Found found = foundBy(*gate);
            EXPECT_EQ(found.peak, peakSample(beam, frame)) << "beam " << beam << " frame " << frame;
            EXPECT_NEAR(found.peakLevel, percentOf(peakLevel(beam)), 1e-9);
            // Crossing and peak are the same sample here, since nothing before the peak reaches 5
            // %.
            EXPECT_EQ(found.crossing, peakSample(beam, frame));
            EXPECT_NEAR(found.crossingLevel, percentOf(peakLevel(beam)), 1e-9);
        }
    }
    // Above the echo of beam 0 nothing is found.
    setWindow(*gate, 0, kSamples - 1, percentOf(peakLevel(0)) + 1.0);
    // The level now lies one percent above the peak of beam 0, so no sample reaches it and both
    // indexes must be -1.
    showFrame(2, 0);
    render();
    const Found above = foundBy(*gate);
    EXPECT_EQ(above.peak, -1);
    EXPECT_EQ(above.crossing, -1);
}

// A block of the samples given, the rest at the low level.
SampleBlock aScan(int count, const QList<QPair<int, qint16>> &samples)
{
    // The block holds count samples of its own, all at the low level. The positions in the list
    // are not checked, so each must be below count; a position given twice keeps its last value.
    SampleBlock block = SampleBlock::owning(quint32(count), kLowLevel, 0, 0);
    for (const auto &sample : samples)
        block.mutableSamples()[sample.first] = sample.second;
    return block;
}

TEST_F(GateCursorTest, thePeakAndTheCrossingOfATableOfAScans)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // The window from 10 to 20 at 10 %, 1638 in samples.
    const struct
    {
        // Printed with each failing check, as the loop index would not tell which signal went
        // wrong.
        const char *what;
        SampleBlock block;
        bool absolute;
        // An index of -1 stands for nothing found; the sample value beside it is then not
        // compared.
        int peak;
        // The sample keeps its sign, so a negative echo is expected with a negative level.
        qint16 peakSample;
        int crossing;
        qint16 crossingSample;
    } cases[] = {
        {"a flat signal", aScan(kSamples, {}), false, -1, 0, -1, 0},
        {"a peak at the window's first sample", aScan(kSamples, {{10, 9000}}), false, 10, 9000, 10, 9000},
        {"a peak at the window's last sample", aScan(kSamples, {{20, 9000}}), false, 20, 9000, 20, 9000},
        {"a peak just behind the window", aScan(kSamples, {{21, 9000}}), false, -1, 0, -1, 0},
        {"the crossing before the peak", aScan(kSamples, {{12, 4000}, {15, 8000}}), false, 15, 8000, 12, 4000},
        {"no sample reaches the level", aScan(kSamples, {{15, 1500}}), false, -1, 0, -1, 0},
        {"a negative echo with absolute detection", aScan(kSamples, {{14, -7000}, {16, 5000}}), true, 14, -7000, 14,
         -7000},
        {"a negative echo without it", aScan(kSamples, {{14, -7000}, {16, 5000}}), false, 16, 5000, 16, 5000},
        {"a block that ends at the window's last sample", aScan(21, {{20, 9000}}), false, 20, 9000, 20, 9000},
        {"a block that ends inside the window", aScan(16, {{15, 9000}}), false, -1, 0, -1, 0},
        {"a block that ends before the window", aScan(8, {{5, 9000}}), false, -1, 0, -1, 0},
        {"an empty block", SampleBlock(), false, -1, 0, -1, 0},
    };
    // In the case with 4000 at 12 and 8000 at 15, both exceed 1638: the first to do so, 12, is the
    // crossing and the largest, 15, the peak. Sample 20 belongs to the window, 21 does not. A
    // block of 21 samples just covers the window; one of 16 does not, and gives no reading
    // although its sample 15 is high.
    for (const auto &c : cases) {
        // The window is set again for every case, so that no case depends on what the one before
        // left in the layer.
        setWindow(*gate, 10, 20, 10.0);
        {
            ParamLocker locker;
            layerOf(*gate).absoluteDetection()->setValue(c.absolute);
        }
        // The block goes straight to the gate under the decoder's stage kind, so no frame has to
        // be rendered.
        gate->onViewEvent({c.block}, DecoderStageKind, 0);
        const Found found = foundBy(*gate);
        EXPECT_EQ(found.peak, c.peak) << c.what;
        EXPECT_EQ(found.crossing, c.crossing) << c.what;
        // Levels are compared only where an echo is expected; a gate that found none has no level
        // to check.
        if (c.peak >= 0) {
            EXPECT_NEAR(found.peakLevel, percentOf(c.peakSample), 1e-9) << c.what;
        }
        if (c.crossing >= 0) {
            EXPECT_NEAR(found.crossingLevel, percentOf(c.crossingSample), 1e-9) << c.what;
        }
    }
    // Other data than A-scan samples leave the readings as they are.
    setWindow(*gate, 10, 20, 10.0);
    // First an echo at 12 is found. Then a flat signal comes under another stage kind: had the
    // gate taken it for an A-scan, its peak would be -1 instead of 12.
    gate->onViewEvent({aScan(kSamples, {{12, 9000}})}, DecoderStageKind, 0);
    gate->onViewEvent({aScan(kSamples, {})}, DecoderStageKind + 1, 0);
    EXPECT_EQ(foundBy(*gate).peak, 12);
}

// The peak's relative amplitude is its sample against the view's DAC or DGS
// curve; without one the peak brings none.
TEST_F(GateCursorTest, thePeaksRelativeAmplitudeIsTakenAgainstTheViewsLastCurve)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // The block's one echo, 9000 at sample 20, lies well inside this window and above its level.
    setWindow(*gate, 10, 30, 10.0);
    const SampleBlock block = aScan(kSamples, {{20, 9000}});
    gate->onViewEvent({block}, DecoderStageKind, 0);
    ASSERT_TRUE(gate->pendingFirst().valid);
    // NaN tells a missing curve from a real relative amplitude of 0, which a plain default would
    // not.
    EXPECT_TRUE(std::isnan(gate->pendingFirst().secondValue)) << "no curve: unavailable, not 0";
    {
        ParamLocker locker;
        EXPECT_FALSE(gate->layer()->currentPeak()->secondValue()->isValid()) << "the live reading says so";
    }

    // The curve joins the cursor manager after the gate has already worked without one, and the
    // test leaves its deletion to the manager.
    auto *curve = new DacCurveCursor(-1, view.get(), view->cursorManager().cursorsAxes());
    ASSERT_FALSE(view->cursorManager().registerCursor(curve).isEmpty());
    {
        ParamLocker locker;
        // The two points at 5 and 50 lie on either side of the echo at sample 20, and both carry
        // 50.0, so the curve covers the echo.
        curve->processingNode()
            ->editableResult(int(curve->sourceIndex()))
            ->replacePoints({CurvePoint{5.0, 5, 50.0}, CurvePoint{50.0, 50, 50.0}});
    }
    gate->commitPendingPoints();
    // The same block is sent once more after the commit, so the difference in the reading comes
    // from the curve and not from the signal.
    gate->onViewEvent({block}, DecoderStageKind, 0);
    // The expected value is asked of the curve itself: the test checks that the gate uses this
    // curve for this sample, not the formula.
    const double relative = curve->amplitudeRelativeToCurve(block, 20, 0);
    // Also fails for NaN, as a comparison with NaN is false.
    EXPECT_GT(relative, 0.0);
    EXPECT_DOUBLE_EQ(gate->pendingFirst().secondValue, relative);
    ParamLocker locker;
    EXPECT_TRUE(gate->layer()->currentPeak()->secondValue()->isValid());
    EXPECT_DOUBLE_EQ(gate->layer()->currentPeak()->secondValue()->value(), relative);
}

// Compares the layer's modification stamp around a repeated block, since a write of equal values
// could not be seen in the values themselves.
TEST_F(GateCursorTest, anAScanWhoseEchoDidNotChangeChangesNothingInTheLayer)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    setWindow(*gate, 10, 20, 10.0);
    TwoPointCursorProperties &layer = layerOf(*gate);
    const SampleBlock echo = aScan(kSamples, {{12, 4000}, {15, 8000}});
    gate->onViewEvent({echo}, DecoderStageKind, 0);
    quint64 stamp = 0;
    {
        ParamLocker locker;
        // Taken after the first block, whose echo was new to the gate and had to be written.
        stamp = layer.modificationStamp(true);
    }
    gate->onViewEvent({echo}, DecoderStageKind, 0);
    {
        ParamLocker locker;
        EXPECT_EQ(layer.modificationStamp(true), stamp);
    }
    // Only the peak moves, from 15 to 16, while the crossing stays at 12. The stamp must rise now,
    // which also proves that it would have shown a write before.
    gate->onViewEvent({aScan(kSamples, {{12, 4000}, {16, 8000}})}, DecoderStageKind, 0);
    ParamLocker locker;
    EXPECT_GT(layer.modificationStamp(true), stamp);
}

TEST_F(GateCursorTest, aTrackingGateThatLostItsEchoSearchesTheWholeAScanAndRecentresOnIt)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // The echo sent below, at 12, lies far outside this window of 40 to 50; a free gate would not
    // find it.
    setWindow(*gate, 40, 50, 10.0);
    setMode(*gate, TrackingGateSync);
    gate->onViewEvent({aScan(kSamples, {{12, 9000}})}, DecoderStageKind, 0);
    TwoPointCursorProperties &layer = layerOf(*gate);
    {
        ParamLocker locker;
        EXPECT_EQ(foundBy(*gate).peak, 12);
        // The window keeps its width of 10 and is laid around the echo: it starts at 12 - 5 = 7
        // and ends at 17.
        EXPECT_EQ(layer.point(0)->sampleIndex()->value(), 12 - 10 / 2);
        EXPECT_EQ(layer.point(1)->sampleIndex()->value(), 12 - 10 / 2 + 10);
    }
    // Having its echo, it searches only its window.
    gate->onViewEvent({aScan(kSamples, {{40, 9000}})}, DecoderStageKind, 0);
    // The window is now 7 to 17, so an echo at 40 is outside it. The block that loses the echo
    // gives no reading; no search of the whole A-scan takes place within it.
    EXPECT_EQ(foundBy(*gate).peak, -1);

    // Recentring keeps the window inside the A-scan.
    const int samples = int(scanNumber("computedIntH"));
    // With n samples and a width of 10, an echo at 30 gives a start of 25. At 2 the start would be
    // -3 and is held at 0. At n - 2 the end would pass the last sample, so the start is held at n
    // - 11 and the end at n - 1. A window as wide as the A-scan can only start at 0.
    const struct
    {
        int width;
        int echo;
        int start;
    } cases[] = {
        {10, 30, 25},
        {10, 2, 0},
        {10, samples - 2, samples - 10 - 1},
        {samples - 1, 20, 0},
    };
    for (const auto &c : cases) {
        // Every case starts from sample 0 with the width to be tried; centreOnSample must keep
        // that width.
        setWindow(*gate, 0, c.width, 10.0);
        gate->centreOnSample(c.echo, 50);
        ParamLocker locker;
        EXPECT_EQ(layer.point(0)->sampleIndex()->value(), c.start) << c.width << " " << c.echo;
    }
    // A level that follows the echo moves half the way to it.
    {
        ParamLocker locker;
        layer.levelFollowsPeak()->setValue(true);
    }
    // The level follow was switched off during the cases above and is on from here; the level goes
    // from 20 towards the echo's 60, so half the way is 40.
    setWindow(*gate, 0, 10, 20.0);
    gate->centreOnSample(30, 60);
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(layer.point(0)->amplitude()->value(), 20.0 + (60 - 20) * GateCursor::levelFollowShare);
}

TEST_F(GateCursorTest, aSynchronisedGateFollowsItsTriggerGatesPointAndIsFreedWhenItGoes)
{
    makeView();
    GateCursor *trigger = addGate();
    GateCursor *gate = addGate();
    ASSERT_TRUE(trigger && gate);
    // The two gates have different tasks: this one finds the echo in its own window, the other
    // takes its start from what this one found.
    setWindow(*trigger, 10, 20, 10.0);
    setMode(*gate, PartnerGateSync);
    TwoPointCursorProperties &triggerLayer = layerOf(*trigger);
    TwoPointCursorProperties &layer = layerOf(*gate);
    const double offset = 1.0;
    {
        ParamLocker locker;
        layer.syncOffset()->setValue(offset);
    }
    const double perLength = scanNumber("samplesPerMm");
    ASSERT_GT(perLength, 0.0);
    // The offset takes effect in whole samples. At 2.4 samples per unit, for instance, 1.0 would
    // be 2 samples, or about 0.833.
    const double snapped = std::round(offset * perLength) / perLength;
    const SampleBlock block = aScan(kSamples, {{12, 4000}, {15, 8000}});
    const struct
    {
        const char *what;
        int readingMode;
        bool found;
    } cases[] = {
        {"the peak", PeakTrigger, true},
        {"the crossing", CrossingTrigger, true},
        {"the trigger gate's end without an echo", PeakTrigger, false},
    };
    for (const auto &c : cases) {
        {
            ParamLocker locker;
            triggerLayer.triggeredBy()->setValueFromVariant(uint(c.readingMode));
        }
        // The trigger gate gets the block first, as the other gate reads the points it has just
        // found. In the opposite order it would follow the readings of the previous case.
        trigger->onViewEvent({c.found ? block : aScan(kSamples, {})}, DecoderStageKind, 0);
        gate->onViewEvent({block}, DecoderStageKind, 0);
        ParamLocker locker;
        // The expected point is picked as the gate should pick it: the trigger gate's end when it
        // has no echo, otherwise the crossing or the peak according to its reading mode.
        CursorMeasurements *chosen = !c.found  ? triggerLayer.point(1)
            : c.readingMode == CrossingTrigger ? triggerLayer.firstPoint()
                                               : triggerLayer.heldPeak();
        EXPECT_NEAR(layer.point(0)->ultrasoundPosition()->value(), chosen->ultrasoundPosition()->value() + snapped,
                    1e-6)
            << c.what;
    }
    // From here on neither trigger nor triggerLayer may be used, as both belong to the deleted
    // cursor.
    view->cursorManager().deleteCursorById(trigger->id());
    // The remaining gate is given another block, after which it must have noticed the loss and be
    // free.
    gate->onViewEvent({block}, DecoderStageKind, 0);
    ParamLocker locker;
    EXPECT_EQ(layer.syncModeValue(), FreeGateSync);
}

TEST_F(GateCursorTest, theHitAreasAreTheWholeGateAndASquareAtEachEnd)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // Works out the pixel positions that pixelPos returns; they must be current before the areas
    // are compared with them.
    gate->prepare();
    // The positions are counted from 1 here: pixelPos(1) is the start, which is the layer's
    // point(0), and pixelPos(2) the end.
    const QPoint start = gate->pixelPos(1);
    const QPoint end = gate->pixelPos(2);
    const int g = gate->targetPixelSize();
    ASSERT_LT(start.x(), end.x());
    // The gate's mutex is held while its hit areas are asked for, as hitAreas reads the pixel
    // positions.
    QMutexLocker guard(&gate->mutex());
    const QList<CursorHitArea> areas = gate->hitAreas();
    ASSERT_EQ(areas.size(), 3);
    const struct
    {
        int priority;
        QRect rect;
    } expected[] = {
        {CursorHitArea::wholeCursor, QRect(QPoint(start.x() - g, start.y() - g), QPoint(end.x() + g, end.y() + g))},
        {CursorHitArea::firstAlongFirst, QRect(start - QPoint(g, g), start + QPoint(g, g))},
        {CursorHitArea::lastAlongFirst, QRect(end - QPoint(g, g), end + QPoint(g, g))},
    };
    // The order in the list is checked as well as the priorities: the whole gate first, then its
    // start, then its end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(areas[i].priority, expected[i].priority) << i;
        EXPECT_EQ(areas[i].polygon.boundingRect(), expected[i].rect) << i;
        EXPECT_EQ(areas[i].part, 0) << i;
    }
}

TEST_F(GateCursorTest, aDragOfTheGateMakesItFreeAndClearsItsLevelFollow)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // Tracking and level follow are both switched on, so the checks after the drag can only pass
    // if the drag cleared them.
    setWindow(*gate, 10, 20, 10.0);
    setMode(*gate, TrackingGateSync);
    TwoPointCursorProperties &layer = layerOf(*gate);
    {
        ParamLocker locker;
        layer.levelFollowsPeak()->setValue(true);
    }
    gate->prepare();
    const QPoint start = gate->pixelPos(1);
    // The gate is held by its body, not by an end, so the drag moves the gate as a whole.
    int handle = CursorHitArea::wholeCursor;
    gate->beginDrag(start.x(), start.y(), 0);
    // Only x changes, by 20 pixels, so the start has to move to a later sample than 10.
    gate->dragTo(handle, start.x() + 20, start.y(), 0);
    ParamLocker locker;
    EXPECT_EQ(layer.syncModeValue(), FreeGateSync);
    EXPECT_FALSE(layer.levelFollowsPeak()->value());
    EXPECT_GT(layer.point(0)->sampleIndex()->value(), 10);
}

TEST_F(GateCursorTest, theGateIsDrawnAtItsLevelWithItsMirrorAndTheEchoMarker)
{
    makeView();
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // The same window serves for the whole test; its level of 40 % decides further down which
    // samples count as a crossing.
    setWindow(*gate, 10, 30, 40.0);
    gate->updateColor();
    // The alpha bits are added because the picture's pixels come back opaque.
    const QRgb colour = gate->color() | 0xFF000000u;
    // The level in sample units, needed with a minus sign for the mirror; at 1638 for 10 % it is
    // about 6554.
    const qint16 level = qint16(std::lround(40.0 * GateCursor::sampleFullScale * GateCursor::levelFraction));
    QPoint start;
    QPoint end;
    {
        // The view's lock is taken before the parameter lock, here and in the other blocks that
        // need both. Taking them in differing orders could deadlock with another thread.
        HViewLock viewLock(view.get());
        TwoPointCursorProperties &layer = layerOf(*gate);
        ParamLocker locker;
        // The positions come from the view and not from the gate, so they can serve to check the
        // gate's own.
        view->pixelOfPoint(layer.point(0), start.rx(), start.ry());
        view->pixelOfPoint(layer.point(1), end.rx(), end.ry());
    }
    const QPoint mirrorStart = view->samplePixel(10, -level);
    const QPoint mirrorEnd = view->samplePixel(30, -level);
    ASSERT_EQ(start.y(), end.y());
    ASSERT_EQ(mirrorStart.y(), mirrorEnd.y());
    // If gate and mirror shared a line, the checks for a missing mirror would mean nothing.
    ASSERT_NE(start.y(), mirrorStart.y());
    // The mirror lies as far below the base line as the gate above it.
    const int base = view->samplePixel(10, 0).y();
    EXPECT_NEAR(mirrorStart.y() - base, base - start.y(), 1);
    ASSERT_LT(start.x(), end.x());
    // The middle is far from the marks at the ends, so its pixel belongs to the line alone.
    const int middle = (start.x() + end.x()) / 2;

    {
        ParamLocker locker;
        layerOf(*gate).absoluteDetection()->setValue(false);
    }
    QImage plain = painted(*gate);
    // The painting has brought the gate's own positions up to date; prepare was not called here.
    EXPECT_EQ(gate->pixelPos(1), start);
    EXPECT_EQ(gate->pixelPos(2), end);
    EXPECT_EQ(plain.pixel(middle, start.y()), colour);
    EXPECT_EQ(plain.pixel(middle, mirrorStart.y()), background) << "no mirror without absolute detection";

    {
        ParamLocker locker;
        layerOf(*gate).absoluteDetection()->setValue(true);
    }
    // The mirror is expected on signed samples, where an echo can lie below the base line.
    ASSERT_EQ(view->dataMapping().rectified, SignedRectification);
    QImage mirrored = painted(*gate);
    EXPECT_EQ(gate->mirrorStart(), mirrorStart);
    EXPECT_EQ(gate->mirrorEnd(), mirrorEnd);
    const QColor drawn(mirrored.pixel(middle, mirrorStart.y()));
    const QColor full = QColor::fromRgb(colour);
    // Translucent over black: the colour scaled by the opacity.
    EXPECT_NEAR(drawn.red(), full.red() * GateCursor::mirrorAlpha / 255, 1);
    EXPECT_NEAR(drawn.green(), full.green() * GateCursor::mirrorAlpha / 255, 1);
    EXPECT_NEAR(drawn.blue(), full.blue() * GateCursor::mirrorAlpha / 255, 1);
    // The mirror also carries a mark at its end, reaching markHalf pixels above its line.
    EXPECT_NE(mirrored.pixel(mirrorEnd.x(), mirrorEnd.y() - GateCursor::markHalf), background);

    // The echo marker is a diamond around the found peak; without a peak
    // there is none.
    gate->onViewEvent({aScan(kSamples, {{20, 12000}})}, DecoderStageKind, 0);
    int x = 0;
    int y = 0;
    {
        HViewLock viewLock(view.get());
        ParamLocker locker;
        // Asked after the block with the echo was handled, so this is where the marker must stand.
        gate->pointPixel(layerOf(*gate).heldPeak(), x, y);
    }
    const int d = GateCursor::markHalf;
    QImage marked = painted(*gate);
    // Each corner lies markHalf pixels from the centre; the gate's own line at 40 % does not pass
    // through them all, so a missing diamond is noticed.
    for (const QPoint &corner : {QPoint(x - d, y), QPoint(x + d, y), QPoint(x, y - d), QPoint(x, y + d)})
        EXPECT_EQ(marked.pixel(corner), colour) << corner.x() << " " << corner.y();
    // In reading mode 1 it stands at the crossing.
    gate->onViewEvent({aScan(kSamples, {{14, 7000}, {20, 12000}})}, DecoderStageKind, 0);
    {
        HViewLock viewLock(view.get());
        ParamLocker locker;
        // The new block has 7000 at 14 and 12000 at 20. The level is about 6554, so 14 is the
        // crossing and 20 remains the peak; the marker has to move from one to the other.
        layerOf(*gate).triggeredBy()->setValueFromVariant(uint(CrossingTrigger));
        gate->pointPixel(layerOf(*gate).firstPoint(), x, y);
    }
    QImage crossing = painted(*gate);
    for (const QPoint &corner : {QPoint(x - d, y), QPoint(x + d, y), QPoint(x, y - d), QPoint(x, y + d)})
        EXPECT_EQ(crossing.pixel(corner), colour) << corner.x() << " " << corner.y();
    gate->onViewEvent({aScan(kSamples, {})}, DecoderStageKind, 0);
    QImage unmarked = painted(*gate);
    // Here x and y are still those of the crossing, where the last marker was drawn; its upper
    // corner must be empty again.
    EXPECT_EQ(unmarked.pixel(x, y - d), background);
}

} // namespace gatecursortest
