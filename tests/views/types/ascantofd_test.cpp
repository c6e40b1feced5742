// The A-scan of a TOFD scan: the lateral-wave tracking window as a share of
// the sample span, none for a span of no extent, and the straightening and
// removal indicators shown only while both of their switches are on.
#include "ascanviewfixture.h"

#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/types/tofdsamplespan.h"

#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"

#include "common/loggederrors.h"

#include <cmath>

namespace {

using namespace viewdatafile;

TEST(TofdSampleSpanTest, theTrackingWindowIsTheLateralWavesShareOfTheSamples)
{
    const struct
    {
        const char *what;
        double p, q;
        int n;
        double m, t;
        int polaritySetting;
        bool tracked;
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
        TrackingWindow window;
        EXPECT_EQ(span.trackingWindow(c.n, c.m, c.t, c.polaritySetting, &window), c.tracked) << c.what;
        EXPECT_EQ(window.start, c.start) << c.what;
        EXPECT_EQ(window.end, c.end) << c.what;
        EXPECT_EQ(window.centre, c.centre) << c.what;
        EXPECT_EQ(window.polarity, c.polarity) << c.what;
    }
}

class TrackingAScan : public HViewAlpha
{
public:
    using HViewAlpha::fillFrameDecoder;
    using HViewAlpha::HViewAlpha;
    using HViewAlpha::renderPass1;
};

class AScanTofdTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        hmi::param::ParamLocker locker;
        tofdScan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->append(SettingsGroupAlpha::typeName()));
        tofd = dynamic_cast<TofdScanConfig *>(tofdScan->scanParameters());
    }

    KindTaggedNode *tofdScan = nullptr;
    TofdScanConfig *tofd = nullptr;
};

TEST_F(AScanTofdTest, theIndicatorsShowOnlyWhileBothOfTheirSwitchesAreOn)
{
    ASSERT_NE(tofd, nullptr);
    view.reset(new HViewAlpha(fileKey, tofdScan->objectName()));
    takeLoggedErrors();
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
    const TofdSampleSpan span(p, q);
    ASSERT_TRUE(span.isValid()) << p << " " << q;
    const bool combinations[][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto &c : combinations) {
        {
            hmi::param::ParamLocker locker;
            tofd->activateStraightening()->setValueFromVariant(c[0]);
            tofd->straighteningIndicators()->setValueFromVariant(c[1]);
            tofd->removalActive()->setValueFromVariant(c[0]);
            tofd->removalIndicators()->setValueFromVariant(c[1]);
        }
        takeLoggedErrors();
        view->refreshAScanDisplaySettings();
        takeLoggedErrors();
        const AScanSettingsRecord &record = view->settingsRecord();
        const bool shown = c[0] && c[1];
        EXPECT_EQ(record.straighteningShown, shown) << c[0] << c[1];
        EXPECT_EQ(record.removalShown, shown) << c[0] << c[1];
        EXPECT_DOUBLE_EQ(record.straighteningStart, shown ? span.fraction(m - t) : 0.0);
        EXPECT_DOUBLE_EQ(record.straighteningEnd, shown ? span.fraction(m + t) : 0.0);
        EXPECT_DOUBLE_EQ(record.removalStart, shown ? span.fraction(s) : 0.0);
        EXPECT_DOUBLE_EQ(record.removalEnd, shown ? span.fraction(s + r) : 0.0);
    }
}

TEST_F(AScanTofdTest, theCurvePassDrawsTheBandsOfTheShownIndicators)
{
    TrackingAScan tofdView(fileKey, tofdScan->objectName());
    takeLoggedErrors();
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
    RenderState state(1, 2);
    tofdView.renderPass1(&state);
    ASSERT_EQ(state.renderList.size(), 1);
    const auto drawnColumns = [&](bool active, bool indicators) {
        {
            hmi::param::ParamLocker locker;
            tofd->activateStraightening()->setValueFromVariant(active);
            tofd->straighteningIndicators()->setValueFromVariant(indicators);
            tofd->removalActive()->setValueFromVariant(active);
            tofd->removalIndicators()->setValueFromVariant(indicators);
        }
        takeLoggedErrors();
        tofdView.refreshAScanDisplaySettings();
        takeLoggedErrors();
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
        int columns = 0;
        for (int x = 0; x < kWidth; ++x)
            columns += image->pixel(x, kHeight / 2) != before.pixel(x, kHeight / 2);
        return columns;
    };
    EXPECT_EQ(drawnColumns(false, false), 0);
    EXPECT_EQ(drawnColumns(true, false), 0);
    EXPECT_EQ(drawnColumns(false, true), 0);
    EXPECT_GT(drawnColumns(true, true), 0);
}

TEST_F(AScanTofdTest, theLayoutFillTracksTheLateralWaveOnlyWhileStraighteningIsOn)
{
    TrackingAScan tracking(fileKey, tofdScan->objectName());
    takeLoggedErrors();
    TrackingWindow expected;
    int group = -1;
    {
        hmi::param::ParamLocker locker;
        const TofdSampleSpan span(tofd->startTime()->variantValue().toDouble(),
                                  tofd->stopTime()->variantValue().toDouble());
        const int samples = tofdScan->child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt();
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
        takeLoggedErrors();
        FrameDecoder decoder;
        tracking.fillFrameDecoder(decoder);
        takeLoggedErrors();
        EXPECT_EQ(decoder.groupNumber, group);
        EXPECT_EQ(decoder.straighten, straightening);
        const TrackingWindow &window = decoder.trackingWindow;
        const TrackingWindow none;
        EXPECT_EQ(window.start, straightening ? expected.start : none.start);
        EXPECT_EQ(window.end, straightening ? expected.end : none.end);
        EXPECT_EQ(window.centre, straightening ? expected.centre : none.centre);
        EXPECT_EQ(window.polarity, straightening ? expected.polarity : none.polarity);
    }
    EXPECT_NE(expected.start, expected.end) << "a window of some width";
}

} // namespace
