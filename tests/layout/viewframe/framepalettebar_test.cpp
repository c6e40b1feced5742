// The frame's palette bar: its place by the palettePos option, the view's
// palette settings on it, its window kept in step with the view's palette
// range both ways, the range reset, the view's palette watched by the palette
// synchroniser, and the settings record read from a view's structure.
#include "framerulersfixture.h"

#include "views/framework/paletteregistry.h"
#include "views/framework/palettesettings.h"
#include "views/framework/palettesync.h"
#include "views/rulers/rulermode.h"

#include "config/layers/sourcescan.h"
#include "config/preferences.h"
#include "config/views/dataviewoptionmembers.h"

#include "support/unitname.h"

#include <QTest>

#include <utility>
#include <vector>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// The key under which the test palette is put into the shared registry, chosen in the views'
// palette option and removed again.
const QString kRampName = QStringLiteral("Frame ramp");

// Fixture that adds a palette of its own and helpers for the settings that decide the bar's scale:
// the threshold bases, the amplitude range, the rectification and the thresholds displayed from
// them.
class FramePaletteBarTest : public FrameRulersTest
{
protected:
    void SetUp() override
    {
        FrameRulersTest::SetUp();
        PaletteRecord ramp;
        ramp.name = kRampName;
        ramp.colorPoints = {{0.0, Qt::black}, {1.0, Qt::white}};
        paletteRegistry().insert(ramp);
    }
    void TearDown() override
    {
        // The registry is shared between tests, so the palette is taken out again before the base
        // fixture is torn down.
        paletteRegistry().remove(kRampName);
        FrameRulersTest::TearDown();
    }

    // Sets the two threshold bases that the bar's window stands for. They are absolute values: on
    // a scale of 100, a start of 20 lies at the fraction 0.2.
    static void setRange(const HViewFrame &frame, double start, double end)
    {
        setOption(frame, keys::lowThresholdBase, start);
        setOption(frame, keys::highThresholdBase, end);
    }

    // The amplitude range is a preference of the configuration and not an option of one frame. In
    // amplitude displays the choices 0, 1 and 2 give full scales of 100, 200 and 800. A failed
    // ASSERT in here leaves this helper, not the test that called it.
    void setAmplitudeRange(int choice)
    {
        ParamLocker locker;
        auto *prefs = dynamic_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")));
        ASSERT_NE(prefs, nullptr);
        setChoice(prefs->amplitudeRange(), choice);
    }

    // Rectified amplitudes, or signed ones (0).
    static void setRectification(const HViewFrame &frame, int rectification)
    {
        ParamLocker locker;
        KindTaggedNode *scan = frame.viewParams()->scan();
        ASSERT_NE(scan, nullptr);
        hmi::param::Leaf *setting = SourceScan(*scan).rectificationSetting();
        // The setting is written only when it differs, and the result is then read back through a
        // fresh SourceScan, so a choice that did not take effect is noticed here.
        if (setting->integerValue() != rectification)
            setChoice(setting, rectification);
        ASSERT_EQ(SourceScan(*scan).rectification(), rectification);
    }

    // Gives null when the option is not an amplitude threshold. Some callers already hold the lock
    // when they come here, so it must be possible to take it again in the same thread.
    static AmplitudeThresholdOption *threshold(const HViewFrame &frame, const char *key)
    {
        ParamLocker locker;
        return dynamic_cast<AmplitudeThresholdOption *>(frame.viewParams()->options()->child(QLatin1String(key)));
    }
};

// The placing rule is checked first by itself, as a static function without a frame, and then on
// the bar of a loaded frame.
TEST_F(FramePaletteBarTest, thePalettePositionPlacesTheBarBesideTheView)
{
    // Rows and columns are cells of the frame's grid, with the bars around cell 3, 3. Bars at the
    // sides are reversed, those above and below are not. Position 7 gives the same place as 2.
    const struct
    {
        int palettePos;
        bool shown;
        int mode;
        bool reversed;
        int row;
        int column;
    } cases[] = {
        {0, false, 0, false, 0, 0},
        {1, true, LeftOfViewRuler, true, 3, 1},
        {2, true, RightOfViewRuler, true, 3, 5},
        {3, true, AboveViewRuler, false, 1, 3},
        {4, true, BelowViewRuler, false, 5, 3},
        {7, true, RightOfViewRuler, true, 3, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.palettePos);
        const HViewFrame::PaletteBarPlace place = HViewFrame::paletteBarPlace(c.palettePos);
        EXPECT_EQ(place.shown, c.shown);
        // For a hidden bar the remaining fields are not compared.
        if (!c.shown)
            continue;
        EXPECT_EQ(place.mode, c.mode);
        EXPECT_EQ(place.reversed, c.reversed);
        EXPECT_EQ(place.row, c.row);
        EXPECT_EQ(place.column, c.column);
    }

    // The option moves the frame's own bar, from the event loop.
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    ViewRuler &bar = *frame->paletteBar();
    EXPECT_TRUE(bar.isHidden());
    setChoice(*frame, keys::palettePos, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar.isHidden());
    // The cell is given as row and column, the same pair as in the table's entry for position 1.
    EXPECT_EQ(cellOf(*frame, &bar), qMakePair(3, 1));
    EXPECT_EQ(bar.mode(), LeftOfViewRuler);
    EXPECT_TRUE(bar.flag());
    EXPECT_EQ(bar.width(), HViewFrame::rulerThickness(&bar).width());
    setChoice(*frame, keys::palettePos, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar.isHidden());
}

TEST_F(FramePaletteBarTest, theBarTakesTheViewsPaletteAndItsWindowTheRange)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    ViewRuler &bar = *frame->paletteBar();
    EXPECT_TRUE(bar.isMarkerShown(ViewRuler::windowMarker));
    EXPECT_EQ(bar.markerColor(ViewRuler::windowMarker), QColor(Qt::cyan));
    EXPECT_EQ(bar.markerInt(ViewRuler::windowMarker), int(RulerMarker::Range));

    // Palette and range are both set before the slot is called, since the slot takes them over
    // together: 20 and 80 on a scale of 100 become the fractions 0.2 and 0.8.
    setOption(*frame, keys::palette, kRampName);
    setRange(*frame, 20.0, 80.0);
    frame->slotUpdatePaletteBar();
    EXPECT_EQ(bar.unitCode(), int(Unit::Percent));
    PaletteSettings settings;
    {
        ParamLocker locker;
        PaletteSettings::fromViewParams(settings, frame->viewParams());
    }
    // A second ruler given the same settings supplies the expected gradient, so no colours are
    // written out here. The comparison with an untouched ruler then shows that the palette really
    // changed the stops.
    ViewRuler sameSettings;
    sameSettings.applyPaletteSettings(settings);
    EXPECT_FALSE(bar.gradientStops().isEmpty());
    EXPECT_EQ(bar.gradientStops(), sameSettings.gradientStops());
    EXPECT_NE(bar.gradientStops(), ViewRuler().gradientStops());
    // One pixel as a fraction of the bar, the finest step its window can show: a length of 200
    // gives 0.005. The lower bound of 1 avoids a division by zero for a bar that has no length
    // yet.
    const double pixel = 1.0 / std::max(bar.length(), 1);
    EXPECT_NEAR(bar.markerStartFraction(ViewRuler::windowMarker), 0.2, pixel);
    EXPECT_NEAR(bar.markerEndFraction(ViewRuler::windowMarker), 0.8, pixel);

    // A palette that is not loaded leaves the bar as it was.
    {
        ParamLocker locker;
        option(*frame, keys::palette)->setValueFromVariant(QStringLiteral("not loaded"));
    }
    // The range is changed along with the palette name, so a bar that took over the range alone
    // would show 0.4 and 0.6 here instead of the old fractions.
    setRange(*frame, 40.0, 60.0);
    frame->slotUpdatePaletteBar();
    EXPECT_NEAR(bar.markerStartFraction(ViewRuler::windowMarker), 0.2, pixel);
    EXPECT_NEAR(bar.markerEndFraction(ViewRuler::windowMarker), 0.8, pixel);
}

TEST_F(FramePaletteBarTest, theViewsPaletteJoinsThePaletteSynchroniserWhenTheFrameIsLoaded)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    std::vector<std::pair<hmi::param::Param *, int>> relayed;
    // Declared after the vector, so it is destroyed first and takes the connection with it before
    // the vector that the lambda writes to is gone.
    QObject context;
    QObject::connect(PaletteSync::instance(), &PaletteSync::viewPaletteChanged, &context,
                     [&](hmi::param::Param *leaf, int kind) { relayed.emplace_back(leaf, kind); });
    setOption(*frame, keys::palette, kRampName);
    // The relay arrives by way of the event loop, so the test waits for it. Exactly one is
    // expected, and the lines below rely on there being an entry.
    QTRY_COMPARE(relayed.size(), size_t(1));
    EXPECT_EQ(relayed[0].first, option(*frame, keys::palette));
    EXPECT_EQ(relayed[0].second, int(AmplitudePaletteKind));
    // The synchroniser is a single shared object; deleting it drops what it watches, so nothing of
    // this frame is carried into the next test.
    PaletteSync::deleteInstance();
}

TEST_F(FramePaletteBarTest, movingTheWindowWritesTheRangeAndOtherMarkersWriteNothing)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    setOption(*frame, keys::palette, kRampName);
    setRange(*frame, 20.0, 80.0);
    QCoreApplication::processEvents();
    ViewRuler &bar = *frame->paletteBar();

    bar.setMarkerStart(ViewRuler::windowMarker, 0.3);
    bar.setMarkerEnd(ViewRuler::windowMarker, 0.6);
    // The window has already been moved to 0.3 and 0.6, but the slot is told of another marker.
    // The bases must keep 20 and 80, which shows that it goes by the marker it is given.
    frame->slotPaletteMarkerMoved(2);
    EXPECT_DOUBLE_EQ(optionValue(*frame, keys::lowThresholdBase), 20.0);
    EXPECT_DOUBLE_EQ(optionValue(*frame, keys::highThresholdBase), 80.0);

    // The bar answers the window's pixels: within a pixel of the fractions.
    const double pixel = 1.0 / std::max(bar.length(), 1);
    // This time the bar's own signal is sent, which also tests its connection to the frame. The
    // options are read straight afterwards, without running the event loop, so the write has to
    // happen at once.
    emit bar.signalMarkerChanged(ViewRuler::windowMarker);
    const double start = optionValue(*frame, keys::lowThresholdBase);
    const double end = optionValue(*frame, keys::highThresholdBase);
    EXPECT_NEAR(start, 30.0, 100.0 * pixel);
    EXPECT_NEAR(end, 60.0, 100.0 * pixel);
    // The displayed thresholds that follow the range are brought up to date.
    for (const char *key : {keys::lowAmplitudeThreshold, keys::highAmplitudeThreshold}) {
        ParamLocker locker;
        ASSERT_NE(threshold(*frame, key), nullptr);
        // Checked before any events are processed: the thresholds must be recalculated in the same
        // step that writes the range.
        EXPECT_FALSE(threshold(*frame, key)->isDirty()) << key;
    }
    // The range's notifications leave the window where it was put.
    QCoreApplication::processEvents();
    EXPECT_NEAR(bar.markerStartFraction(ViewRuler::windowMarker), start / 100.0, pixel);
    EXPECT_NEAR(bar.markerEndFraction(ViewRuler::windowMarker), end / 100.0, pixel);

    // The window spans the palette scale: the amplitudes' full scale, which
    // the amplitude range doubles, or the depth range of a depth display.
    const struct
    {
        int amplitudeRange;
        int depthAmplitude;
        double scale;
    } cases[] = {{1, 0, 200.0}, {0, 0, 100.0}, {2, 1, 100.0}, {2, 0, 800.0}};
    // The fractions 0.05 and 0.1 stand for about 10 and 20 on a scale of 200, and for about 40 and
    // 80 on one of 800. With the depth display on, the same amplitude range gives 100 again.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.amplitudeRange << " " << c.depthAmplitude);
        setAmplitudeRange(c.amplitudeRange);
        setChoice(*frame, keys::depthAmplitude, c.depthAmplitude);
        // Lets the updates caused by the two settings run first, so that they cannot move the
        // window after the markers are placed.
        QCoreApplication::processEvents();
        bar.setMarkerStart(ViewRuler::windowMarker, 0.05);
        bar.setMarkerEnd(ViewRuler::windowMarker, 0.1);
        frame->slotPaletteMarkerMoved(ViewRuler::windowMarker);
        // The expected value is worked out from the fraction read back from the bar, which has
        // already been rounded to its pixels; hence the much finer tolerance than above.
        EXPECT_NEAR(optionValue(*frame, keys::lowThresholdBase),
                    c.scale * bar.markerStartFraction(ViewRuler::windowMarker), 1e-6);
        EXPECT_NEAR(optionValue(*frame, keys::highThresholdBase),
                    c.scale * bar.markerEndFraction(ViewRuler::windowMarker), 1e-6);
    }
}

// A base b is shown as 2b - F for signed amplitudes. With F at 100, the bases 20 and 80 show as
// -60 and 60; with F at 200, as -160 and -40. The reset reverses this: (-160 + 200) / 2 is 20
// again. Rectified amplitudes show the bases unchanged.
TEST_F(FramePaletteBarTest, theRangeResetTakesTheDisplayedThresholdsOfSignedAmplitudes)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    setOption(*frame, keys::palette, kRampName);
    QCoreApplication::processEvents();
    ViewRuler &bar = *frame->paletteBar();
    const double pixel = 1.0 / std::max(bar.length(), 1);
    // Signed amplitudes show the bases from -F to F, and the reset takes
    // them back onto the bases' 0 to F: the bases stay where they were.
    const struct
    {
        const char *what;
        int rectification;
        int depthAmplitude;
        int amplitudeRange;
        double low;
        double high;
    } cases[] = {
        {"signed amplitudes", 0, 0, 0, -60.0, 60.0},
        {"signed amplitudes at twice the scale", 0, 0, 1, -160.0, -40.0},
        {"rectified amplitudes", 1, 0, 0, 20.0, 80.0},
        {"a depth display", 0, 1, 0, -60.0, 60.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setRectification(*frame, c.rectification);
        setChoice(*frame, keys::depthAmplitude, c.depthAmplitude);
        setAmplitudeRange(c.amplitudeRange);
        setRange(*frame, 20.0, 80.0);
        QCoreApplication::processEvents();
        {
            ParamLocker locker;
            EXPECT_DOUBLE_EQ(threshold(*frame, keys::lowAmplitudeThreshold)->value(), c.low);
            EXPECT_DOUBLE_EQ(threshold(*frame, keys::highAmplitudeThreshold)->value(), c.high);
        }
        // The markers are moved without telling the frame, so the bar is out of step when the
        // reset is called. Had the reset read the bar, the bases would become about 50 and 90 on a
        // scale of 100.
        bar.setMarkerStart(ViewRuler::windowMarker, 0.5);
        bar.setMarkerEnd(ViewRuler::windowMarker, 0.9);
        frame->slotResetPaletteRange();
        EXPECT_NEAR(optionValue(*frame, keys::lowThresholdBase), 20.0, 1e-9);
        EXPECT_NEAR(optionValue(*frame, keys::highThresholdBase), 80.0, 1e-9);
        // The bar is brought in step whatever the reset wrote.
        double scale = 0.0;
        {
            ParamLocker locker;
            // The scale differs between the cases, so it is read from the view's structure: on a
            // scale of 200 the window must lie at 0.1 and 0.4.
            scale = frame->viewParams()->kindValueOfOwner();
        }
        EXPECT_NEAR(bar.markerStartFraction(ViewRuler::windowMarker), 20.0 / scale, pixel);
        EXPECT_NEAR(bar.markerEndFraction(ViewRuler::windowMarker), 80.0 / scale, pixel);
    }
    // The amplitude range belongs to the preferences and not to the frame, so it is put back by
    // hand.
    setAmplitudeRange(0);
}

TEST_F(FramePaletteBarTest, theSettingsRecordIsReadFieldByFieldFromTheViewsStructure)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    setOption(*frame, keys::palette, kRampName);
    setRange(*frame, 25.0, 75.0);
    // Read once before the loop, as no case below changes the scan's rectification.
    bool scanRectified = false;
    {
        ParamLocker locker;
        KindTaggedNode *scan = frame->viewParams()->scan();
        ASSERT_NE(scan, nullptr);
        scanRectified = SourceScan(*scan).rectification() != 0;
    }
    const struct
    {
        int depthAmplitude;
        int amplitudeRange;
        double scale;
    } cases[] = {{0, 0, 100.0}, {1, 0, 100.0}, {0, 2, 800.0}, {1, 2, 100.0}, {0, 1, 200.0}};
    for (const auto &c : cases) {
        const int depthAmplitude = c.depthAmplitude;
        SCOPED_TRACE(testing::Message() << depthAmplitude << " " << c.amplitudeRange);
        setChoice(*frame, keys::depthAmplitude, depthAmplitude);
        // The switch gives the view the preferred palette of its choice; the
        // view's own palette is chosen after it.
        setOption(*frame, keys::palette, kRampName);
        setAmplitudeRange(c.amplitudeRange);
        PaletteSettings settings;
        {
            ParamLocker locker;
            PaletteSettings::fromViewParams(settings, frame->viewParams());
        }
        EXPECT_EQ(settings.paletteName, kRampName);
        EXPECT_DOUBLE_EQ(settings.scaleFactor, c.scale);
        // The record holds the range as fractions of the scale. The bases stay at 25 and 75
        // through all cases, so a scale of 200 gives 0.125 and 0.375, and one of 800 gives 0.03125
        // and 0.09375.
        EXPECT_DOUBLE_EQ(settings.rangeStart, 25.0 / c.scale);
        EXPECT_DOUBLE_EQ(settings.rangeEnd, 75.0 / c.scale);
        EXPECT_DOUBLE_EQ(settings.referenceValue, optionValue(*frame, keys::lowDepthThreshold));
        EXPECT_DOUBLE_EQ(settings.referenceOrDefault, optionValue(*frame, keys::highDepthThreshold));
        EXPECT_EQ(settings.mode, depthAmplitude);
        // A depth display counts as rectified even when the scan's amplitudes are signed, since
        // its range has no negative half.
        EXPECT_EQ(settings.rectifiedRange, scanRectified || depthAmplitude == 1);
    }
}

} // namespace
