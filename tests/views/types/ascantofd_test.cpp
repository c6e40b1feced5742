// The A-scan of a TOFD scan: the lateral-wave tracking window as a share of
// the sample span, none for a span of no extent, and the straightening and
// removal indicators shown only while both of their switches are on.
#include "ascanviewfixture.h"

#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/types/tofdsamplespan.h"

#include "document/frames/framerecord.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/decodingstage.h"
#include "document/stages/framedecoder.h"

#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"

#include "common/loggederrors.h"

#include <cmath>

namespace {

using namespace viewdatafile;

// Drives TofdSampleSpan with plain numbers, so it needs neither a data file nor a view. The rows
// cover the arithmetic, the rounding and the three ways a window is refused.
TEST(TofdSampleSpanTest, theTrackingWindowIsTheLateralWavesShareOfTheSamples)
{
    const struct
    {
        const char *what;
        // The window is n * (v - p) / (q - p) at m - t, m and m + t. In the first row 512 * 14 /
        // 64 = 112, 512 * 16 / 64 = 128 and 512 * 18 / 64 = 144. The shifted row adds 10 to p, q
        // and m and must give the same samples.
        double p, q;
        int n;
        double m, t;
        // Setting 0 must come out as polarity -1 and setting 1 as 1; the table tries no other
        // setting.
        int polaritySetting;
        bool tracked;
        // Start and end drop their fraction while centre rounds a half up. In the half row all
        // three shares are 2 * 3 / 4 = 1.5, so the edges are 1 and the centre is 2, one past the
        // last of its two samples. In the last row 512 * 14 / 1e-9 is about 7e12, more than an int
        // holds.
        int start, end, centre, polarity;
    } cases[] = {
        {"the scan's own span", 0, 64, 512, 16, 2, 0, true, 112, 144, 128, -1},
        {"a positive peak", 0, 64, 512, 16, 2, 1, true, 112, 144, 128, 1},
        {"a shifted span", 10, 74, 512, 26, 2, 1, true, 112, 144, 128, 1},
        {"a centre on a half rounds up", 0, 4, 2, 3, 0, 1, true, 1, 1, 2, 1},
        {"a span of no extent", 5, 5, 512, 16, 2, 1, false, 0, 0, 0, 1},
        {"a span that is not a number", NAN, 64, 512, 16, 2, 1, false, 0, 0, 0, 1},
        {"a window beyond the int range", 0, 1e-9, 512, 16, 2, 1, false, 0, 0, 0, 1},
    };
    for (const auto &c : cases) {
        const TofdSampleSpan span(c.p, c.q);
        // A new window for each row, because the fields are checked after a refusal too: a refused
        // row must end with start, end and centre at 0, not with numbers from the row before.
        TrackingWindow window;
        EXPECT_EQ(span.trackingWindow(c.n, c.m, c.t, c.polaritySetting, &window), c.tracked) << c.what;
        EXPECT_EQ(window.start, c.start) << c.what;
        EXPECT_EQ(window.end, c.end) << c.what;
        EXPECT_EQ(window.centre, c.centre) << c.what;
        EXPECT_EQ(window.polarity, c.polarity) << c.what;
    }
}

// The public using-declarations let a test call the curve pass and the decoder fill directly,
// without a running layout. The inherited constructors take the same file key and object name as
// the base.
class TrackingAScan : public HViewAlpha
{
public:
    using HViewAlpha::fillFrameDecoder;
    using HViewAlpha::HViewAlpha;
    using HViewAlpha::renderPass1;
};

// Gives each test a newly appended TOFD scan besides the data file's own. That scan has no beams,
// so each view built on it logs an error, which the tests take at once to keep it out of later log
// checks.
class AScanTofdTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the next lines already use the file's
        // configuration.
        AScanViewTest::SetUp();
        hmi::param::ParamLocker locker;
        tofdScan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->append(SettingsGroupAlpha::typeName()));
        // The cast gives null if the scan's parameters are of another type.
        tofd = dynamic_cast<TofdScanConfig *>(tofdScan->scanParameters());
    }

    // Both pointers lead into the file's configuration; this class does not delete them, and the
    // tests read and write through them under a ParamLocker.
    KindTaggedNode *tofdScan = nullptr;
    TofdScanConfig *tofd = nullptr;
};

// Sets the straightening and the removal switches to the same pair in each round, so one expected
// value serves both indicators. The band test further down switches them separately.
TEST_F(AScanTofdTest, theIndicatorsShowOnlyWhileBothOfTheirSwitchesAreOn)
{
    ASSERT_NE(tofd, nullptr);
    view.reset(new HViewAlpha(fileKey, tofdScan->objectName()));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    double p = 0.0, q = 0.0, m = 0.0, t = 0.0, s = 0.0, r = 0.0;
    {
        hmi::param::ParamLocker locker;
        p = tofd->startTime()->variantValue().toDouble();
        q = tofd->stopTime()->variantValue().toDouble();
        m = tofd->lateralWavePosition()->variantValue().toDouble();
        t = tofd->lateralWaveTolerance()->variantValue().toDouble();
        s = tofd->removalZoneStart()->variantValue().toDouble();
        r = tofd->removalZoneRange()->variantValue().toDouble();
    }
    // The expected shares come from the same start and stop times the scan holds. The span must be
    // valid, or the zeros expected of a hidden indicator could not be told from a failed one.
    const TofdSampleSpan span(p, q);
    ASSERT_TRUE(span.isValid()) << p << " " << q;
    // Both switches on comes first, so the later rounds also show that the shares of a shown
    // indicator go back to 0 once it is hidden.
    const bool combinations[][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto &c : combinations) {
        {
            hmi::param::ParamLocker locker;
            tofd->activateStraightening()->setValueFromVariant(c[0]);
            tofd->straighteningIndicators()->setValueFromVariant(c[1]);
            tofd->removalActive()->setValueFromVariant(c[0]);
            tofd->removalIndicators()->setValueFromVariant(c[1]);
        }
        view->refreshAScanDisplaySettings();
        const AScanSettingsRecord &record = view->settingsRecord();
        const bool shown = c[0] && c[1];
        EXPECT_EQ(record.straighteningShown, shown) << c[0] << c[1];
        EXPECT_EQ(record.removalShown, shown) << c[0] << c[1];
        // The straightening band reaches the tolerance to either side of the wave's position,
        // while the removal band below begins at its start and extends by its range.
        EXPECT_DOUBLE_EQ(record.straighteningStart, shown ? span.fraction(m - t) : 0.0);
        EXPECT_DOUBLE_EQ(record.straighteningEnd, shown ? span.fraction(m + t) : 0.0);
        EXPECT_DOUBLE_EQ(record.removalStart, shown ? span.fraction(s) : 0.0);
        EXPECT_DOUBLE_EQ(record.removalEnd, shown ? span.fraction(s + r) : 0.0);
    }
}

// Runs the curve pass by hand on a canvas of the test's own and counts what it changes, so it
// checks the drawn pixels where the test above checks only the record.
TEST_F(AScanTofdTest, theCurvePassDrawsTheBandsOfTheShownIndicators)
{
    TrackingAScan tofdView(fileKey, tofdScan->objectName());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    tofdView.rebuildDataMapping();
    {
        // No layout sizes this view, so the test supplies size and canvas itself, before the
        // scales and level tables are made and the pass is queued.
        HViewLock lock(&tofdView);
        ViewGeometry &shown = tofdView.geometry();
        shown.width = kWidth;
        shown.height = kHeight;
        shown.canvas = new DrawingCanvas(&tofdView, kWidth, kHeight);
    }
    tofdView.updateScales();
    tofdView.resetLevelTables();
    RenderState state(1, 2);
    // The pass queues a callable in the render list instead of drawing at once. The test can
    // therefore call that one entry again after each change of the switches.
    tofdView.renderPass1(&state);
    ASSERT_EQ(state.renderList.size(), 1);
    // Returns how many columns differ in the middle row between the cleared canvas and the canvas
    // after the pass. One row is enough to find a band that crosses the middle of the height.
    const auto drawnColumns = [&](bool active, bool indicators) {
        {
            hmi::param::ParamLocker locker;
            tofd->activateStraightening()->setValueFromVariant(active);
            tofd->straighteningIndicators()->setValueFromVariant(indicators);
            tofd->removalActive()->setValueFromVariant(active);
            tofd->removalIndicators()->setValueFromVariant(indicators);
        }
        tofdView.refreshAScanDisplaySettings();
        HViewLock lock(&tofdView);
        ViewGeometry &shown = tofdView.geometry();
        // Clearing comes before the snapshot; otherwise a band left by the previous call would be
        // in both pictures and would not count.
        shown.canvas->clear();
        QImage before;
        {
            std::lock_guard<DrawingCanvas> canvasLock(*shown.canvas);
            // copy() takes the pixels themselves, so the drawing that follows cannot change the
            // picture it is compared with. The canvas lock covers only this copy and is released
            // before the pass runs.
            before = shown.canvas->image()->copy();
        }
        state.renderList.first()(tofdView.dataMapping(), shown, RenderInput());
        std::lock_guard<DrawingCanvas> canvasLock(*shown.canvas);
        const QImage *image = shown.canvas->image();
        int columns = 0;
        for (int x = 0; x < kWidth; ++x)
            columns += image->pixel(x, kHeight / 2) != before.pixel(x, kHeight / 2);
        return columns;
    };
    // The zeros also show that nothing else the pass draws touches the middle row, so the count in
    // the last check can only come from the bands.
    EXPECT_EQ(drawnColumns(false, false), 0);
    EXPECT_EQ(drawnColumns(true, false), 0);
    EXPECT_EQ(drawnColumns(false, true), 0);
    EXPECT_GT(drawnColumns(true, true), 0);
}

// Compares the decoder that the view fills with a window worked out from the scan's own settings,
// once with straightening on and once with it off.
TEST_F(AScanTofdTest, theLayoutFillTracksTheLateralWaveOnlyWhileStraighteningIsOn)
{
    TrackingAScan tracking(fileKey, tofdScan->objectName());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    TrackingWindow expected;
    int group = -1;
    {
        hmi::param::ParamLocker locker;
        const TofdSampleSpan span(tofd->startTime()->variantValue().toDouble(),
                                  tofd->stopTime()->variantValue().toDouble());
        const int samples = tofdScan->child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt();
        // An assertion, because without a window there would be nothing to compare the decoder
        // with.
        ASSERT_TRUE(span.trackingWindow(samples, tofd->lateralWavePosition()->variantValue().toDouble(),
                                        tofd->lateralWaveTolerance()->variantValue().toDouble(),
                                        tofd->peakPolarity()->variantValue().toInt(), &expected));
        group = tofdScan->child(QStringLiteral("computedIntA"))->variantValue().toInt();
    }
    for (bool straightening : {true, false}) {
        {
            hmi::param::ParamLocker locker;
            tofd->activateStraightening()->setValueFromVariant(straightening);
        }
        // A new decoder each round: with straightening off the window must equal a default one,
        // and a reused decoder would still carry the window of the round before.
        FrameDecoder decoder;
        tracking.fillFrameDecoder(decoder);
        EXPECT_EQ(decoder.groupNumber, group);
        EXPECT_EQ(decoder.straighten, straightening);
        const TrackingWindow &window = decoder.trackingWindow;
        const TrackingWindow none;
        EXPECT_EQ(window.start, straightening ? expected.start : none.start);
        EXPECT_EQ(window.end, straightening ? expected.end : none.end);
        EXPECT_EQ(window.centre, straightening ? expected.centre : none.centre);
        EXPECT_EQ(window.polarity, straightening ? expected.polarity : none.polarity);
    }
    // Guards the comparison above: a window with equal ends could pass for the default one, and
    // the two rounds would then prove little.
    EXPECT_NE(expected.start, expected.end) << "a window of some width";
}

// The window the TOFD settings give over n samples, by the scan's own values.
TrackingWindow windowOf(TofdScanConfig *config, int n)
{
    // Takes the lock itself; its caller below holds none at that point.
    hmi::param::ParamLocker locker;
    const double p = config->startTime()->variantValue().toDouble();
    const double q = config->stopTime()->variantValue().toDouble();
    const double m = config->lateralWavePosition()->variantValue().toDouble();
    const double t = config->lateralWaveTolerance()->variantValue().toDouble();
    // Maps a time to a sample position: with p = 0, q = 64 and n = 512, time 14 gives 112. It
    // divides by q - p, so the span must have an extent.
    const auto share = [p, q, n](double v) { return n * (v - p) / (q - p); };
    TrackingWindow window;
    window.start = int(std::trunc(share(m - t)));
    window.end = int(std::trunc(share(m + t)));
    // The centre rounds to the nearest sample, halves up, while the edges above are cut towards
    // zero.
    window.centre = int(std::floor(share(m) + 0.5));
    window.polarity = config->peakPolarity()->variantValue().toInt() == 0 ? -1 : 1;
    return window;
}

// Feeds stored frames through the extract stage with the view's own tracking settings and compares
// each whole block with the stored samples moved by hand.
TEST_F(AScanTofdTest, theTrackedBeamsOfTheFilesFramesAreShiftedSoThatTheirWaveLandsOnTheWindowsCentre)
{
    // The TOFD scan of the data file's samples, its lateral wave on sample
    // 30 give or take 6: beam 2's peaks, on samples 28 to 32 as the frames
    // go, are the wave, a positive one.
    {
        hmi::param::ParamLocker locker;
        static_cast<hmi::param::Leaf *>(tofd->element()->child(QStringLiteral("manualSampleCount")))
            ->setValueFromVariant(kSamples);
        // The window is scaled by this count, so it must have followed the manual count before the
        // times below are derived from kSamples.
        ASSERT_EQ(tofdScan->child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt(), kSamples);
        const double p = tofd->startTime()->variantValue().toDouble();
        const double q = tofd->stopTime()->variantValue().toDouble();
        tofd->activateStraightening()->setValueFromVariant(true);
        // As a share of the span this is 30 / kSamples, so the centre falls on sample 30, and the
        // tolerance puts the edges near 24 and 36. A share that rounding leaves just under a whole
        // number loses one when cut, so the checks use windowOf instead of fixed edges.
        tofd->lateralWavePosition()->setValue(p + 30.0 / kSamples * (q - p));
        tofd->lateralWaveTolerance()->setValue(6.0 / kSamples * (q - p));
        tofd->peakPolarity()->setValueFromVariant(1);
    }
    TrackingAScan tracking(fileKey, tofdScan->objectName());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    FrameDecoder decoder;
    tracking.fillFrameDecoder(decoder);
    const TrackingWindow window = windowOf(tofd, kSamples);
    ASSERT_TRUE(decoder.straighten);
    EXPECT_EQ(decoder.trackingWindow.start, window.start);
    EXPECT_EQ(decoder.trackingWindow.end, window.end);
    EXPECT_EQ(decoder.trackingWindow.centre, window.centre);
    EXPECT_EQ(decoder.trackingWindow.polarity, 1);

    // The layout on the group and beam of the file's frames.
    decoder.groupNumber = 0;
    // The view filled in the group of the appended scan, which is not the one these frames carry.
    // Group and beam are replaced before the stage is built from the decoder.
    decoder.beamIndex = 2;
    AScanExtractStage stage(decoder);
    SampleBlock decoded;
    // A connection to a bare callable is direct, so the block is stored while the stage emits it.
    // The checks read it straight after slotFrame.
    QObject::connect(&stage, &SampleStage::signalBlockReady, [&decoded](const SampleBlock &block) { decoded = block; });
    for (int frame : {0, 3, kFramesPerLine + 4}) {
        SCOPED_TRACE(frame);
        const int peak = peakSample(2, frame);
        // The stage can only find the wave inside the window, so a peak outside it would make the
        // expected shift meaningless.
        ASSERT_TRUE(window.start <= peak && peak <= window.end) << window.start << ".." << window.end;
        QByteArray bytes;
        {
            hmi::param::ParamLocker locker;
            bytes = file->frameStore()->readFrame(frame);
        }
        stage.slotFrame(FrameRecord(bytes));
        const std::vector<qint16> stored = beamSamples(2, frame);
        // With the centre on 30, a peak on 28 gives a shift of 2: stored sample 28 lands on 30,
        // the first two samples stay kUncovered and the last two stored ones drop off the end. A
        // peak on 32 gives -2 and the gap is at the end.
        const int shift = window.centre - peak;
        std::vector<qint16> expected(kSamples, DecodingStage::kUncovered);
        for (int i = 0; i < kSamples; ++i) {
            if (i + shift >= 0 && i + shift < kSamples)
                expected[std::size_t(i + shift)] = stored[std::size_t(i)];
        }
        // The count is asserted first because the next line reads that many samples through the
        // block's pointer.
        ASSERT_EQ(decoded.count(), quint32(kSamples));
        EXPECT_EQ(std::vector<qint16>(decoded.samples(), decoded.samples() + decoded.count()), expected);
        EXPECT_EQ(decoded.sample(quint32(window.centre)), peakLevel(2));
    }
}

// Keeps straightening and removal active throughout and changes only the indicator switches, so a
// band that followed the other's switch would show up here.
TEST_F(AScanTofdTest, eachBandShowsAloneWhileOnlyItsOwnSwitchesAreOn)
{
    TrackingAScan tofdView(fileKey, tofdScan->objectName());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    tofdView.rebuildDataMapping();
    {
        HViewLock lock(&tofdView);
        ViewGeometry &shown = tofdView.geometry();
        shown.width = kWidth;
        shown.height = kHeight;
        shown.canvas = new DrawingCanvas(&tofdView, kWidth, kHeight);
    }
    tofdView.updateScales();
    tofdView.resetLevelTables();
    {
        // The window in the first half of the span, the zone in the second.
        hmi::param::ParamLocker locker;
        const double p = tofd->startTime()->variantValue().toDouble();
        const double q = tofd->stopTime()->variantValue().toDouble();
        tofd->activateStraightening()->setValueFromVariant(true);
        // The window covers 0.25 to 0.35 of the span and the zone 0.7 to 0.8. The bands cannot
        // overlap, and a column's half tells which band it belongs to.
        tofd->lateralWavePosition()->setValue(p + 0.3 * (q - p));
        tofd->lateralWaveTolerance()->setValue(0.05 * (q - p));
        tofd->removalActive()->setValueFromVariant(true);
        tofd->removalZoneStart()->setValueFromVariant(p + 0.7 * (q - p));
        tofd->removalZoneRange()->setValueFromVariant(0.1 * (q - p));
    }
    RenderState state(1, 2);
    tofdView.renderPass1(&state);
    ASSERT_EQ(state.renderList.size(), 1);
    struct Case
    {
        const char *what;
        bool straightening;
        bool removal;
    };
    const Case cases[] = {
        {"the straightening window alone", true, false},
        {"the removal zone alone", false, true},
        {"both", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            hmi::param::ParamLocker locker;
            tofd->straighteningIndicators()->setValueFromVariant(c.straightening);
            tofd->removalIndicators()->setValueFromVariant(c.removal);
        }
        tofdView.refreshAScanDisplaySettings();
        HViewLock lock(&tofdView);
        ViewGeometry &shown = tofdView.geometry();
        shown.canvas->clear();
        QImage before;
        {
            std::lock_guard<DrawingCanvas> canvasLock(*shown.canvas);
            before = shown.canvas->image()->copy();
        }
        state.renderList.first()(tofdView.dataMapping(), shown, RenderInput());
        std::lock_guard<DrawingCanvas> canvasLock(*shown.canvas);
        const QImage *image = shown.canvas->image();
        // The window's band is green, the zone's red; each in its half.
        int green = 0;
        int red = 0;
        for (int x = 0; x < kWidth; ++x) {
            const QRgb pixel = image->pixel(x, kHeight / 2);
            if (pixel == before.pixel(x, kHeight / 2))
                continue;
            // Colour and half must agree. A green column on the right, a red one on the left or a
            // changed column with equal red and green fails by its number.
            if (qGreen(pixel) > qRed(pixel) && x < kWidth / 2)
                ++green;
            else if (qRed(pixel) > qGreen(pixel) && x >= kWidth / 2)
                ++red;
            else
                ADD_FAILURE() << "column " << x << " of another band";
        }
        // Compared as truth values, so a band that should be hidden fails the test just as a
        // missing one does.
        EXPECT_EQ(green > 0, c.straightening);
        EXPECT_EQ(red > 0, c.removal);
    }
}

// Checks that an empty span is refused both in the decoder fill and in the display settings, and
// that each reports it with a single log line.
TEST_F(AScanTofdTest, aSpanOfNoExtentTracksNothingAndShowsNoIndicatorWithOneLineEach)
{
    {
        hmi::param::ParamLocker locker;
        // A range of 0 puts the stop time on the start time, which the next line confirms. Each
        // share of the span would then divide by zero.
        tofd->rangePath()->setValueFromVariant(0.0);
        ASSERT_DOUBLE_EQ(tofd->startTime()->variantValue().toDouble(), tofd->stopTime()->variantValue().toDouble());
        // All four switches are on, so the missing window and indicators can only be due to the
        // span.
        tofd->activateStraightening()->setValueFromVariant(true);
        tofd->straighteningIndicators()->setValueFromVariant(true);
        tofd->removalActive()->setValueFromVariant(true);
        tofd->removalIndicators()->setValueFromVariant(true);
    }
    TrackingAScan tracking(fileKey, tofdScan->objectName());
    // Building the view logs two errors here. Both are taken now so that the single-line checks
    // below count only what their own call logs.
    EXPECT_TRUE(tookLoggedErrorsOf({QStringLiteral("has no beams"), QStringLiteral("has no sample span")}));
    FrameDecoder decoder;
    tracking.fillFrameDecoder(decoder);
    // Straightening is on in the settings, yet the decoder must have it off, since there is no
    // window to track the wave in.
    EXPECT_FALSE(decoder.straighten);
    EXPECT_EQ(decoder.trackingWindow.start, 0);
    EXPECT_EQ(decoder.trackingWindow.end, 0);
    EXPECT_EQ(decoder.trackingWindow.centre, 0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("does not track the lateral wave")));
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one line";

    // The refresh is a separate call with a message of its own; the log was emptied just before,
    // so its one line can be counted.
    tracking.refreshAScanDisplaySettings();
    const AScanSettingsRecord &record = tracking.settingsRecord();
    EXPECT_FALSE(record.straighteningShown);
    EXPECT_FALSE(record.removalShown);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("shows no TOFD indicators")));
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one line";
}

} // namespace
