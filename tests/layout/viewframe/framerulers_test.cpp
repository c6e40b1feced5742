// The frame's rulers around its view: their cells, ranges, directions,
// units and transforms, the position markers, the grid taken from their
// ticks, and the live position polled from the hardware layer.
#include "framerulersfixture.h"

#include "layout/viewframe/rulervalues.h"
#include "views/rulers/rulermode.h"

#include "views/framework/optionapplicability.h"

#include "config/configflags.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/computedparam.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "support/unitname.h"

#include <QTest>
#include <QtMath>

#include "../../config/scan/fixedbeamssolver.h"
#include "common/probewedge.h"

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;
using namespace optionapplicability;

namespace {

// Opposite rulers share one side of the view: top and bottom take the axis of side 1, left and
// right that of side 2. The view sits in cell (3, 3) and each ruler one row or column away from
// it.
TEST_F(FrameRulersTest, theFourRulersStandAroundTheViewWithTheAxesOfItsSides)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    const struct
    {
        Ruler *ruler;
        int row;
        int column;
        int mode;
        int axisKind;
    } cases[] = {
        {frame->topRuler(), 2, 3, AboveViewRuler, view.axisOfSide1().kind()},
        {frame->bottomRuler(), 4, 3, BelowViewRuler, view.axisOfSide1().kind()},
        {frame->leftRuler(), 3, 2, LeftOfViewRuler, view.axisOfSide2().kind()},
        {frame->rightRuler(), 3, 4, RightOfViewRuler, view.axisOfSide2().kind()},
    };
    EXPECT_EQ(cellOf(*frame, frame->viewWidget()), qMakePair(3, 3));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(c.ruler, nullptr);
        EXPECT_EQ(cellOf(*frame, c.ruler), qMakePair(c.row, c.column));
        EXPECT_EQ(c.ruler->mode(), c.mode);
        EXPECT_EQ(c.ruler->axis().kind(), c.axisKind);
        // Through the proxy a ruler that is given the focus hands it to the view's widget.
        EXPECT_EQ(c.ruler->focusProxy(), frame->viewWidget());
    }
}

// Start and end are expected in ascending order whatever way the view's range runs, so the
// direction is carried by the flag alone. The flag is true when exactly one of mirror and downward
// range applies. In layout mode 1, a range from 30 to -10 has both, and they cancel to false.
TEST_F(FrameRulersTest, rangesAndDirectionsFollowTheViewsRangesAndMirrorFlags)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    const struct
    {
        int layoutMode;
        float low1;
        float high1;
        double low2;
        double high2;
        bool horizontalFlag;
        bool verticalFlag;
    } cases[] = {
        {0, -10.0f, 30.0f, 0.0, 50.0, false, false},
        // Side 1 mirrored.
        {1, -10.0f, 30.0f, 0.0, 50.0, true, false},
        // A range that runs downwards reverses its rulers against the mirror.
        {0, 30.0f, -10.0f, 50.0, 0.0, true, true},
        {1, 30.0f, -10.0f, 0.0, 50.0, false, false},
        // Side 2 mirrored.
        {3, -10.0f, 30.0f, 50.0, 0.0, false, false},
        {3, -10.0f, 30.0f, 0.0, 50.0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.layoutMode << " " << c.low1 << " " << c.low2);
        // The mode is written straight into the geometry, so the rulers learn of it through the
        // direct slot call below and not through an event.
        view.geometry().layoutMode = c.layoutMode;
        setRanges(view, c.low1, c.high1, c.low2, c.high2);
        frame->slotUpdateRulers();
        for (Ruler *ruler : {frame->topRuler(), frame->bottomRuler()}) {
            EXPECT_FLOAT_EQ(ruler->startValue(), std::min(c.low1, c.high1));
            EXPECT_FLOAT_EQ(ruler->endValue(), std::max(c.low1, c.high1));
            EXPECT_EQ(ruler->flag(), c.horizontalFlag);
            EXPECT_EQ(ruler->valueTransform().kind(), ValueTransform::Linear);
        }
        for (Ruler *ruler : {frame->leftRuler(), frame->rightRuler()}) {
            EXPECT_FLOAT_EQ(ruler->startValue(), std::min(c.low2, c.high2));
            EXPECT_FLOAT_EQ(ruler->endValue(), std::max(c.low2, c.high2));
            EXPECT_EQ(ruler->flag(), c.verticalFlag);
        }
    }
}

TEST_F(FrameRulersTest, unitsOffsetsAndTheOverlayFlagComeFromTheViewAndItsFile)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    double thickness = 0.0;
    {
        ParamLocker locker;
        file->configRoot()->part()->thickness()->setValueFromVariant(12.5);
        // The thickness is read back from its leaf, so the expected offsets rest on the value the
        // part holds and not on the one that was asked for.
        thickness = file->configRoot()->part()->thickness()->variantValue().toDouble();
    }
    setOption(*frame, keys::partOverlay, true);
    // The table holds for these axes and this unit alone: kind 0 across, kind 2 as the depth, and
    // millimetres to start from.
    ASSERT_EQ(view.axisOfSide1().kind(), 0);
    ASSERT_EQ(view.axisOfSide2().kind(), 2);
    ASSERT_EQ(view.firstSideUnit(), int(Unit::Millimetre));

    const struct
    {
        float high1;
        int unit;
        float end;
        double offset;
    } cases[] = {
        {500.0f, Unit::Millimetre, 500.0f, thickness},
        // Over ten metres the ruler shows metres, its offset divided alike.
        {20000.0f, Unit::Metre, 20.0f, thickness / rulervalues::millimetresPerMetre},
    };
    // The second case divides by 1000 throughout: an end of 20000 mm reads 20 m, and an offset of
    // 12.5 mm becomes 0.0125 m. An offset left in millimetres would move the labels by metres.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.high1);
        setRanges(view, 0.0f, c.high1, 0.0, 40.0);
        frame->slotUpdateRulers();
        EXPECT_EQ(frame->topRuler()->unitCode(), c.unit);
        EXPECT_FLOAT_EQ(frame->topRuler()->endValue(), c.end);
        EXPECT_DOUBLE_EQ(frame->topRuler()->valueTransform().offset(), c.offset);
        // The overlay switch goes with the depth axis only.
        EXPECT_FALSE(frame->topRuler()->valueTransform().flag());
        EXPECT_TRUE(frame->leftRuler()->valueTransform().flag());
        EXPECT_EQ(frame->leftRuler()->unitCode(), view.secondSideUnit());
    }

    // Equal ends: no map, but the offset, unit and axis still.
    setRanges(view, 7.0f, 7.0f, 0.0, 40.0);
    // A range of no width gives no scale to map with. The transform then counts as the identity
    // although its offset is still the thickness, so code that sees an identity must not take the
    // offset for zero.
    frame->slotUpdateRulers();
    EXPECT_TRUE(frame->topRuler()->valueTransform().isIdentity());
    EXPECT_DOUBLE_EQ(frame->topRuler()->valueTransform().offset(), thickness);
    EXPECT_EQ(frame->topRuler()->unitCode(), int(Unit::Millimetre));
    EXPECT_EQ(frame->topRuler()->axis().kind(), 0);
}

// At 25.4 mm to the inch, -25.4 to 76.2 becomes -1 to 3 and 254 becomes 10. A marker at 0 then
// stands (0 + 1) / 4 = 0.25 along the top ruler.
TEST_F(FrameRulersTest, theImperialUnitSystemScalesTheRangesAndThePositionMarkerAlike)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    showAllRulers(*frame);
    setRanges(view, -25.4f, 76.2f, 0.0, 254.0);
    {
        ParamLocker locker;
        setChoice(hmi::param::unitSystemLeaf(), ImperialUnitSystem);
    }
    frame->slotUpdateRulers();
    EXPECT_FLOAT_EQ(frame->topRuler()->startValue(), -1.0f);
    EXPECT_FLOAT_EQ(frame->topRuler()->endValue(), 3.0f);
    EXPECT_FLOAT_EQ(frame->leftRuler()->endValue(), 10.0f);
    // The kind-0 marker stands at the probe's origin, a quarter along.
    ASSERT_TRUE(frame->topRuler()->isMarkerShown(HViewFrame::positionMarker));
    EXPECT_NEAR(frame->topRuler()->markerStartFraction(HViewFrame::positionMarker), 0.25, 0.02);
}

TEST_F(FrameRulersTest, theMarkerModeIsTheInspectionsSourceAndWithoutAViewItIsNone)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    // The choice is changed on a frame that is already loaded, so the mode has to be read from the
    // file's configuration at each call and not kept from the load.
    for (int mode : {0, 1}) {
        {
            ParamLocker locker;
            setChoice(file->configRoot()->inspection()->encodedAxisReference(), mode);
        }
        EXPECT_EQ(frame->positionMarkerMode(), mode);
    }
    // A frame that was given no layout element has no view. Its answer of 0 is also a valid mode,
    // so the logged error is what tells the two apart.
    HViewFrame empty;
    EXPECT_EQ(empty.positionMarkerMode(), 0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no view")));
}

// The range of -10 to 30 puts the marker's value of 0 at 10 / 40 = 0.25. Both side 1 rulers show
// it as a red dot, while the side 2 rulers, whose axis is of another kind, hide theirs. None of
// this needs the hardware, so the poll timer rests.
TEST_F(FrameRulersTest, theXAxisShowsARedMarkerAndOtherKindsHideIt)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    showAllRulers(*frame);
    setRanges(view, -10.0f, 30.0f, 0.0, 50.0);
    frame->slotUpdateRulers();
    for (Ruler *ruler : {frame->topRuler(), frame->bottomRuler()}) {
        ASSERT_TRUE(ruler->isMarkerShown(HViewFrame::positionMarker));
        EXPECT_EQ(ruler->markerColor(HViewFrame::positionMarker), QColor(Qt::red));
        EXPECT_EQ(ruler->markerInt(HViewFrame::positionMarker), int(RulerMarker::Dot));
    }
    EXPECT_NEAR(frame->topRuler()->markerStartFraction(HViewFrame::positionMarker), 0.25, 0.02);
    for (Ruler *ruler : {frame->leftRuler(), frame->rightRuler()})
        EXPECT_FALSE(ruler->isMarkerShown(HViewFrame::positionMarker));
    EXPECT_FALSE(frame->pollTimer().isActive());
}

TEST_F(FrameRulersTest, liveAxesFollowTheHardwareCountAndPollOnlyOnThatPath)
{
    // The views with live axes have to be in place before the frame loads, because the load itself
    // starts the poll.
    useLiveAxisViews();
    HardwareProfileScope profile(root(), QStringLiteral("livedev"));
    openFileBesideTheDevices();
    HardwareProfileScope::designate(file, QStringLiteral("livedev"));
    {
        ParamLocker locker;
        // Makes sure the file resolves its hardware profile. Without that, the missing marker
        // movement below could have another cause than the missing device object.
        ASSERT_NE(file->configRoot()->inspection()->hardwareProfile()->target(), nullptr);
    }
    // Without the hardware object the position is 0 and nothing polls.
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    showAllRulers(*frame);
    // An end of 20000 mm is beyond the ten metres at which a ruler changes to metres, so the
    // marker has to follow that division too.
    setRanges(view, 0.0f, 20000.0f, -100.0, 100.0);
    frame->slotUpdateRulers();
    Ruler &top = *frame->topRuler();
    ASSERT_EQ(top.unitCode(), int(Unit::Metre));
    ASSERT_TRUE(top.isMarkerShown(HViewFrame::positionMarker));
    EXPECT_EQ(top.markerColor(HViewFrame::positionMarker), QColor(Qt::blue));
    EXPECT_EQ(top.markerInt(HViewFrame::positionMarker), int(RulerMarker::Bar));
    EXPECT_NEAR(top.markerStartFraction(HViewFrame::positionMarker), 0.0, 0.01);
    // The load started the poll; its first turn finds no object and stops.
    ASSERT_TRUE(frame->pollTimer().isActive());
    // The wait runs the event loop for a little more than one interval, long enough for the
    // single-shot timer to fire once. That turn finds no hardware object and does not start the
    // timer again.
    QTest::qWait(HViewFrame::pollIntervalMs + 100);
    EXPECT_FALSE(frame->pollTimer().isActive());

    // 15 000 counts are 15 mm a thousand times over: 15 m on a ruler of
    // 20 m, whose marker is divided as its range was.
    CountingHclObject device(QStringLiteral("livedev"), QStringLiteral("test"));
    device.count = 15000000;
    // With the poll at rest, the marker slot is called by hand. It finds the object now, moves the
    // marker and starts the timer again. As the timer is single-shot, polling lasts just as long
    // as the updates keep restarting it.
    frame->slotUpdateRulerMarkers();
    EXPECT_NEAR(top.markerStartFraction(HViewFrame::positionMarker), 0.75, 0.01);
    EXPECT_TRUE(frame->pollTimer().isActive());
    EXPECT_EQ(frame->pollTimer().interval(), HViewFrame::pollIntervalMs);
    EXPECT_TRUE(frame->pollTimer().isSingleShot());

    // A circumferential scan wraps at its axis length; an axis without
    // length does not wrap.
    {
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        ASSERT_TRUE(encoders->circumferentialReset()->setValueFromVariant(true));
        ASSERT_TRUE(encoders->axis(false).countLength()->setValueFromVariant(10000.0));
    }
    // The position wraps to 15000 mod 10000 = 5000 mm, which is 5 m on the ruler of 20 m, or 0.25.
    // The wrap happens in millimetres, before the division into metres.
    frame->slotUpdateRulerMarkers();
    EXPECT_NEAR(top.markerStartFraction(HViewFrame::positionMarker), 0.25, 0.01);
    {
        ParamLocker locker;
        ASSERT_TRUE(file->configRoot()->encoders()->axis(false).countLength()->setValueFromVariant(0.0));
    }
    // The reset is still switched on, but a length of 0 cannot serve as a divisor, so the position
    // goes back to the full 15 m and 0.75.
    frame->slotUpdateRulerMarkers();
    EXPECT_NEAR(top.markerStartFraction(HViewFrame::positionMarker), 0.75, 0.01);
}

TEST_F(FrameRulersTest, aFrameOfLiveAxesStartsPollingWhenItLoadsAndAFrameOfOthersDoesNot)
{
    std::unique_ptr<HViewFrame> plain = loadedFrame();
    EXPECT_FALSE(plain->pollTimer().isActive());
    // Switching the view kind between the two loads makes the second frame the live one. The timer
    // is looked at straight after the load, before any event has run, so the load must have
    // started it.
    useLiveAxisViews();
    std::unique_ptr<HViewFrame> live = loadedFrame();
    EXPECT_TRUE(live->pollTimer().isActive());
}

TEST_F(FrameRulersTest, theGridLinesAreTheTicksOfTheFirstVisibleRulerOfEachSide)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    // The frame is not shown here, so its layout has to be activated by hand. Otherwise the rulers
    // would not have the pixel sizes their ticks are computed from.
    frame->resize(400, 300);
    frame->gridLayout()->activate();
    HView &view = *frame->view();
    setRanges(view, 0.0f, 100.0f, 0.0, 60.0);
    frame->slotUpdateRulers();
    const struct
    {
        int switches;
        // Of two visible rulers on opposite sides, the left one goes before the right and the top
        // one before the bottom, as the case with all four switches shows. Without a visible ruler
        // the grid has to be emptied, not left as it was.
        Ruler *vertical;
        Ruler *horizontal;
    } cases[] = {
        {TopRulerSwitch | LeftRulerSwitch, frame->leftRuler(), frame->topRuler()},
        {TopRulerSwitch | BottomRulerSwitch | LeftRulerSwitch | RightRulerSwitch, frame->leftRuler(),
         frame->topRuler()},
        {BottomRulerSwitch | RightRulerSwitch, frame->rightRuler(), frame->bottomRuler()},
        {0, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.switches);
        // Setting the switches has to renew the grid by itself, for no ruler update and no event
        // loop follows before the geometry is read.
        frame->setDisplayOptions(c.switches);
        const QList<int> vertical = c.vertical ? c.vertical->tickPixelsRounded() : QList<int>();
        const QList<int> horizontal = c.horizontal ? c.horizontal->tickPixelsRounded() : QList<int>();
        // Guards against a comparison of two empty lists, which would pass without a single tick.
        // Testing one pointer is enough, since in this table both rulers are set or both are null.
        if (c.vertical) {
            EXPECT_FALSE(vertical.isEmpty());
            EXPECT_FALSE(horizontal.isEmpty());
        }
        // The lists cross over: ticks of the vertical ruler give the y positions, which are the
        // horizontal lines, and ticks of the horizontal ruler give the x positions.
        EXPECT_EQ(view.geometry().gridYPositions, vertical);
        EXPECT_EQ(view.geometry().gridXPositions, horizontal);
    }
}

TEST_F(FrameRulersTest, aRulerRequestUpdatesTheRulersOfItsSidesOnce)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    setRanges(view, 0.0f, 10.0f, 0.0, 20.0);
    frame->slotUpdateRulers();
    // Both ranges change before the first request, so a ruler that still shows its old end has not
    // been updated.
    setRanges(view, 5.0f, 50.0f, 10.0, 90.0);
    // A request for side 1 is carried out from the event loop. The left ruler still ends at 20
    // afterwards, although its view already ends at 90, and it moves on with the request for side
    // 2.
    frame->requestChange(1);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(frame->topRuler()->endValue(), 50.0f);
    EXPECT_FLOAT_EQ(frame->leftRuler()->endValue(), 20.0f);
    frame->requestChange(2);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(frame->leftRuler()->endValue(), 90.0f);
    EXPECT_FLOAT_EQ(frame->rightRuler()->startValue(), 10.0f);
}

} // namespace

namespace {

// Frames on a scan whose beams the solver gives: beam i at 2i degrees.
class FrameDepthTest : public FrameRulersTest
{
protected:
    static constexpr int kBeams = 20;
    // The beam of the data-source layer's first point: 30 degrees.
    static constexpr int kBeam = 15;

    // The solver members are built with the fixture, before this runs, so the solver is already
    // installed when the base opens its file. The beam count has to be set before the records are
    // updated, because that update is what asks the solver for beams.
    void SetUp() override
    {
        FrameRulersTest::SetUp();
        solver.setBeamCount(kBeams);
        ParamLocker locker;
        auto *records = static_cast<hmi::param::ComputedParam *>(
            file->configRoot()->scans()->typedChild(scanKey)->scanParameters()->beamRecords());
        // Computed records are brought up to date on demand. The explicit update makes sure that
        // the size checked below belongs to the new beam count.
        records->updateIfNeeded();
        ASSERT_EQ(SourceScan(*file->configRoot()->scans()->typedChild(scanKey)).beams().size(), kBeams);
    }

    // Takes the parameter lock itself. A diameter of 0 is let through on purpose, as one test
    // needs a curved part without a radius.
    static void setCurved(FileNode *of, bool curved, double diameter)
    {
        ParamLocker locker;
        PartConfig *part = of->configRoot()->part();
        setChoice(part->partGeometry(), curved ? 1 : 0);
        part->child(QStringLiteral("diameter"))->setValueFromVariant(diameter);
    }

    // The frame's view with the first point of its data-source layer on
    // kBeam; a change of the part solves the beams again, so the tests place
    // it after each.
    static void placeOnBeam(const HViewFrame &frame)
    {
        ParamLocker locker;
        // The layer is reached through the target of the view's master cursor, so the point that
        // is moved belongs to the same layer the view takes its data from.
        auto *layer = dynamic_cast<LayerProperties *>(frame.viewParams()->masterCursor()->target());
        ASSERT_TRUE(layer);
        CursorMeasurements *point = layer->point(0);
        point->setIndexes(0, kBeam);
        point->beamAngle()->updateIfNeeded();
        // Beam 15 at 2 degrees a beam gives 30 degrees. A failed ASSERT leaves this helper alone
        // and not the test that called it, so the checks of that test still run.
        ASSERT_NEAR(point->beamAngle()->variantValue().toDouble(), 2.0 * kBeam, 1e-6);
    }

    // The order of these two members matters: the installer takes the solver's address, so the
    // solver has to be built before it and destroyed after it.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(FrameDepthTest, theDepthRangeIsTheBeamsDepthOnFlatAndCurvedParts)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    placeOnBeam(*frame);
    ASSERT_EQ(view.axisOfSide2().kind(), 2);
    // The cosine of 30 degrees is about 0.8660, so a path of 40 mm reaches a depth of about 34.641
    // mm. The top ruler has no depth axis and keeps its 10.
    const double cosine = std::cos(qDegreesToRadians(2.0 * kBeam));
    setRanges(view, 0.0f, 10.0f, 0.0, 40.0);
    frame->slotUpdateRulers();
    // Flat: the depth is the path times the cosine.
    EXPECT_NEAR(frame->leftRuler()->endValue(), 40.0 * cosine, 1e-4);
    EXPECT_FLOAT_EQ(frame->topRuler()->endValue(), 10.0f);

    // Curved, 200 mm across and 10 mm thick: the beam meets the inner wall
    // after 11.7694 mm at the wall's depth.
    {
        ParamLocker locker;
        file->configRoot()->part()->thickness()->setValueFromVariant(10.0);
    }
    setCurved(file, true, 200.0);
    placeOnBeam(*frame);
    // The outer radius is 100 mm and the inner one 90 mm. At 30 degrees the path to the inner wall
    // is 100 cos 30 - sqrt(90² - (100 sin 30)²) = 86.6025 - 74.8331 = 11.7694 mm. The flat rule
    // would make that a depth of 10.19 mm, far outside the tolerance, so the check tells the two
    // rules apart.
    setRanges(view, 0.0f, 10.0f, 0.0, 11.7693926);
    frame->slotUpdateRulers();
    EXPECT_NEAR(frame->leftRuler()->endValue(), 10.0, 1e-4);

    // A curved part without radius leaves the path as it is.
    setCurved(file, true, 0.0);
    placeOnBeam(*frame);
    setRanges(view, 0.0f, 10.0f, 0.0, 40.0);
    frame->slotUpdateRulers();
    // Without a radius neither rule is applied: the end stays at 40 and does not fall back to the
    // flat part's 34.641.
    EXPECT_FLOAT_EQ(frame->leftRuler()->endValue(), 40.0f);
}

TEST_F(FrameDepthTest, anAScanOfACurvedPartShowsItsDepthThroughThePartGeometry)
{
    // The recording view stands in under type id 1, the id the layout record below asks for. It
    // has to be registered before the frame loads.
    ViewTypeRegistry::registerCreator(1, &makeRecordingView);
    setCurved(file, true, 200.0);
    std::unique_ptr<HViewFrame> frame = loadedFrame(record(1));
    HView &view = *frame->view();
    placeOnBeam(*frame);
    setOption(*frame, keys::partOverlay, true);
    setRanges(view, 0.0f, 40.0f, 0.0, 30.0);
    frame->slotUpdateRulers();
    ASSERT_EQ(view.axisOfSide2().kind(), 2);
    for (Ruler *ruler : {frame->leftRuler(), frame->rightRuler()}) {
        const ValueTransform &transform = ruler->valueTransform();
        EXPECT_EQ(transform.kind(), ValueTransform::PartGeometry);
        EXPECT_TRUE(transform.isPartGeometry());
        // For this kind of map the offset is the start of the part as the transform itself reports
        // it, so the two values have to agree.
        EXPECT_DOUBLE_EQ(transform.offset(), transform.partStart());
        EXPECT_TRUE(transform.flag());
    }
    EXPECT_EQ(frame->topRuler()->valueTransform().kind(), ValueTransform::Linear);

    // A flat part, or another view type, keeps the linear map.
    setCurved(file, false, 200.0);
    // The same frame goes back to the linear map, so the kind of map is chosen anew at each ruler
    // update and not fixed when the frame loads.
    frame->slotUpdateRulers();
    EXPECT_EQ(frame->leftRuler()->valueTransform().kind(), ValueTransform::Linear);
}

} // namespace

namespace {

// The recording view with the axis kinds the test gives its two sides.
class KindedAxisView : public RecordingView
{
public:
    using RecordingView::RecordingView;
    // The axis is built from the shared kind at every call, so a changed kind shows at once, even
    // in views that already exist.
    Axis axisOfSide1() override { return Axis(TenWayChoice(firstKind())); }
    Axis axisOfSide2() override { return Axis(TenWayChoice(secondKind())); }
    // The frame creates its view through a registered creator that has no argument for axis kinds,
    // so they are handed over in statics. All views of this class share them, and the returned
    // reference lets the tests write them.
    static int &firstKind()
    {
        static int kind = 0;
        return kind;
    }
    static int &secondKind()
    {
        static int kind = 1;
        return kind;
    }
};

// Frames whose view shows the axis kinds the tests choose, on a scan whose
// receiving probe stands on a flat wedge: its frames only move what they
// map, by where the probe sits on the wedge.
class FrameChainTest : public FrameRulersTest
{
protected:
    void SetUp() override
    {
        FrameRulersTest::SetUp();
        // Both ids give the same view class, so any difference between their rulers comes from how
        // the frame treats the view type.
        ViewTypeRegistry::registerCreator(TestView::testViewType, &makeKindedView);
        ViewTypeRegistry::registerCreator(25, &makeKindedView);
        ParamLocker locker;
        auto *probe = dynamic_cast<ProbeConfig *>(scan()->scanParameters()->probeNameRx()->target());
        ASSERT_NE(probe, nullptr);
        // The wedge is fetched after the probe has been given its wedge class, so the pointer kept
        // for the tests is to the wedge of that class.
        setProbeWedgeClass(probe, WedgeParams::typeName());
        wedge = probe->wedge();
        // With both angles at 0 the wedge adds no tilt, and the expected values can be plain sums
        // of distances.
        wedge->cutAngle()->setValueFromVariant(0.0);
        wedge->roofAngle()->setValueFromVariant(0.0);
    }
    void TearDown() override
    {
        // The statics outlive the fixture, so they go back to their initial values here. Otherwise
        // the next test would begin with the kinds of this one.
        KindedAxisView::firstKind() = 0;
        KindedAxisView::secondKind() = 1;
        FrameRulersTest::TearDown();
    }

    static HView *makeKindedView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>)
    {
        return new KindedAxisView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId);
    }

    KindTaggedNode *scan() const { return file->configRoot()->scans()->typedChild(scanKey); }

    // The probe further along x and y on its wedge: its centre's distance
    // from the wedge's back, and its distance from the wedge's side.
    void moveProbe(double along, double side)
    {
        ParamLocker locker;
        for (hmi::param::Leaf *leaf : {static_cast<hmi::param::Leaf *>(wedge->probeCenterDistance()),
                                       static_cast<hmi::param::Leaf *>(wedge->probeSideDistance())}) {
            const double value = leaf == wedge->probeSideDistance() ? side : along;
            // A leaf that already holds the value is skipped, so the assertion judges just those
            // writes that change something.
            if (leaf->variantValue().toDouble() != value) {
                ASSERT_TRUE(leaf->setValueFromVariant(value)) << leaf->objectName().toStdString();
            }
        }
    }
    void setMarkerSource(int source)
    {
        ParamLocker locker;
        setChoice(file->configRoot()->inspection()->encodedAxisReference(), source);
    }
    std::unique_ptr<HViewFrame> frameOfKinds(int first, int second, int viewType = TestView::testViewType)
    {
        // The kinds are set before the load, so the view has them from its first use. They also
        // apply to frames made earlier, so frames that live side by side in one test need the same
        // kinds.
        KindedAxisView::firstKind() = first;
        KindedAxisView::secondKind() = second;
        std::unique_ptr<HViewFrame> frame = loadedFrame(record(viewType));
        showAllRulers(*frame);
        return frame;
    }

    // Points into the file's configuration and is not owned here. SetUp sets it for each test.
    WedgeParams *wedge = nullptr;
};

TEST_F(FrameChainTest, theXAndYRulersReadThroughTheScanAndIntoTheReceivingProbeByTheMarkerSource)
{
    // Moving the probe on its wedge moves the beams: a solver gives them.
    FixedBeamsSolver solver;
    solver.setBeamCount(4);
    const ScopedRayPathSolver installed(&solver);
    std::unique_ptr<HViewFrame> frame = frameOfKinds(0, 1);
    setRanges(*frame->view(), -10.0f, 30.0f, 0.0, 50.0);
    // The baseline: with the probe at 0, 0 and source 0, a ruler starts at the view's start less
    // the origin, so the origin is the view's start less the ruler's. The cases below are measured
    // against it, whatever the file's own offsets are.
    moveProbe(0.0, 0.0);
    setMarkerSource(0);
    frame->slotUpdateRulers();
    // Where the probe's origin stands in the part.
    const float originX = -10.0f - frame->topRuler()->startValue();
    const float originY = 0.0f - frame->leftRuler()->startValue();
    const struct
    {
        int source;
        double back;
        double side;
        // Were the origin's x 5, the first case would shift by -(5 + 2) = -7, and the top ruler
        // would run from -17 to 23 in place of -10 to 30.
        float shiftX;
        float shiftY;
    } cases[] = {
        // Seen from the probe: less where the probe stands.
        {0, 2.0, 3.0, -(originX + 2.0f), -(originY + 3.0f)},
        {0, -1.0, 0.5, -(originX - 1.0f), -(originY + 0.5f)},
        // In the part: as the scan gives them, wherever the probe stands.
        {1, 2.0, 3.0, 0.0f, 0.0f},
        // Any other source leaves the values as they are.
        {2, 2.0, 3.0, 0.0f, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " " << c.back << " " << c.side);
        setMarkerSource(c.source);
        moveProbe(c.back, c.side);
        frame->slotUpdateRulers();
        for (Ruler *ruler : {frame->topRuler(), frame->bottomRuler()}) {
            EXPECT_NEAR(ruler->startValue(), -10.0f + c.shiftX, 1e-4);
            EXPECT_NEAR(ruler->endValue(), 30.0f + c.shiftX, 1e-4);
        }
        for (Ruler *ruler : {frame->leftRuler(), frame->rightRuler()}) {
            EXPECT_NEAR(ruler->startValue(), 0.0f + c.shiftY, 1e-4);
            EXPECT_NEAR(ruler->endValue(), 50.0f + c.shiftY, 1e-4);
        }
    }

    // The kind-0 marker: 0 seen from the probe, the probe's place in the
    // part, and where the ruler before left it for any other source.
    const struct
    {
        // These values rely on the last case above, which left the probe 2 along its wedge.
        // Changing the order of that table changes the marker expected for source 1.
        int source;
        float value;
    } markers[] = {{0, 0.0f}, {1, originX + 2.0f}, {2, 0.0f}};
    for (const auto &m : markers) {
        SCOPED_TRACE(m.source);
        setMarkerSource(m.source);
        frame->slotUpdateRulers();
        Ruler &top = *frame->topRuler();
        // The fraction is taken from the ruler's own ends, because source 0 shifts the range and
        // the others do not. For source 2 the range is -10 to 30, so a value of 0 stands at 0.25.
        const double fraction = (m.value - top.startValue()) / (top.endValue() - top.startValue());
        ASSERT_TRUE(top.isMarkerShown(HViewFrame::positionMarker));
        EXPECT_NEAR(top.markerStartFraction(HViewFrame::positionMarker), fraction, 0.01);
    }
    // A scan without beams would log an error when its probe moves, so this also shows that the
    // solver was used.
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(FrameChainTest, anEncodedViewsXRulerStartsAtTheDataSourcesOffset)
{
    // Source 1 keeps the probe's place out of the ruler ranges, which leaves the data source's
    // offset as the difference between the two frames.
    setMarkerSource(1);
    std::unique_ptr<HViewFrame> plain = frameOfKinds(0, 1);
    std::unique_ptr<HViewFrame> encoded = frameOfKinds(0, 1, 25);
    double offset = 0.0;
    {
        ParamLocker locker;
        // The offset comes from the first point of the encoded view's own data layer.
        auto *layer = dynamic_cast<LayerProperties *>(encoded->view()->dataSourceNode());
        ASSERT_NE(layer, nullptr);
        offset = layer->point(0)->probeIndexOffset()->variantValue().toDouble();
    }
    for (HViewFrame *frame : {plain.get(), encoded.get()}) {
        setRanges(*frame->view(), -10.0f, 30.0f, 0.0, 50.0);
        frame->slotUpdateRulers();
    }
    // The offset is subtracted from both ends, so the range moves without changing its width. An
    // offset of 4 would turn -10 to 30 into -14 to 26, next to the plain frame's values.
    EXPECT_NEAR(encoded->topRuler()->startValue(), plain->topRuler()->startValue() - offset, 1e-4);
    EXPECT_NEAR(encoded->topRuler()->endValue(), plain->topRuler()->endValue() - offset, 1e-4);
    EXPECT_FLOAT_EQ(encoded->leftRuler()->startValue(), plain->leftRuler()->startValue()) << "the y ruler keeps it";
}

TEST_F(FrameChainTest, probePositionsAreShownWhereTheReceivingProbeStands)
{
    // Moving the probe on its wedge moves the beams: a solver gives them.
    FixedBeamsSolver solver;
    solver.setBeamCount(4);
    const ScopedRayPathSolver installed(&solver);
    // A view of recorded data takes its live position from its data mapping.
    {
        ParamLocker locker;
        // The flag is set before the frame loads, and the assertion on the view then confirms that
        // it took effect. Without it the mapping positions written below would not be the source
        // of the marker.
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    std::unique_ptr<HViewFrame> frame = frameOfKinds(7, 6);
    HView &view = *frame->view();
    ASSERT_TRUE(view.hasAcquisitionData());
    setRanges(view, 0.0f, 100.0f, -20.0, 20.0);
    moveProbe(0.0, 0.0);
    frame->slotUpdateRulers();
    // With the probe at 0, 0 the rulers start at the view's start plus the origin. The top range
    // starts at 0 and gives it directly, while the left one starts at -20 and needs the 20 added
    // back.
    const float originX = frame->topRuler()->startValue();
    const float originY = frame->leftRuler()->startValue() + 20.0f;
    const struct
    {
        double along;
        double side;
        double index;
        double scan;
    } cases[] = {{4.0, -2.5, 30.0, 5.0}, {-3.0, 6.0, 60.0, -10.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.along << " " << c.side);
        moveProbe(c.along, c.side);
        view.dataMapping().indexAxisPosition = c.index;
        view.dataMapping().scanAxisPosition = c.scan;
        frame->slotUpdateRulers();
        // Here the probe's place is added to the values. That is the opposite of the x and y
        // rulers seen from the probe, where it is subtracted.
        const float x = originX + float(c.along);
        const float y = originY + float(c.side);
        EXPECT_NEAR(frame->topRuler()->startValue(), x, 1e-4);
        EXPECT_NEAR(frame->topRuler()->endValue(), 100.0f + x, 1e-4);
        EXPECT_NEAR(frame->leftRuler()->startValue(), -20.0f + y, 1e-4);
        EXPECT_NEAR(frame->leftRuler()->endValue(), 20.0f + y, 1e-4);
        // The markers stand where the probe stands at the live position.
        Ruler &top = *frame->topRuler();
        Ruler &left = *frame->leftRuler();
        EXPECT_EQ(top.markerColor(HViewFrame::positionMarker), QColor(Qt::blue));
        // Marker and range move by the same amount, so the probe's place drops out of the
        // fraction: index 30 on 0 to 100 stands at 0.3 wherever the probe is. On the left ruler,
        // scan 5 on -20 to 20 gives 1 - 25 / 40 = 0.375.
        EXPECT_NEAR(top.markerStartFraction(HViewFrame::positionMarker), c.index / 100.0, 0.01);
        // The vertical ruler counts its fractions from the top down.
        EXPECT_NEAR(left.markerStartFraction(HViewFrame::positionMarker), 1.0 - (c.scan + 20.0) / 40.0, 0.01);
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(FrameChainTest, metalPathRulersFollowTheScansPathModeAndVelocity)
{
    std::unique_ptr<HViewFrame> frame = frameOfKinds(4, 1);
    double velocity = 0.0;
    {
        ParamLocker locker;
        velocity = scan()->child(QStringLiteral("soundVelocity"))->variantValue().toDouble();
    }
    // The time factors below divide by the velocity, so a scan without one would spoil the table
    // before any ruler is looked at.
    ASSERT_GT(velocity, 0.0);
    const struct
    {
        int pathMode;
        bool imperial;
        // Mode 0 doubles the path, so 10 to 60 reads 20 to 120. With a velocity of 5000, mode 2
        // would turn the 10 into 2 * 10 / 5000 = 0.004, with or without imperial units, since a
        // time is no length.
        double factor;
    } cases[] = {
        // The half path there and back, the full path, and both as times;
        // only lengths take the imperial factor.
        {0, false, 2.0},
        {1, false, 1.0},
        {2, false, 2.0 / velocity},
        {3, false, 1.0 / velocity},
        {0, true, 2.0 * rulervalues::imperialFactor},
        {1, true, rulervalues::imperialFactor},
        {2, true, 2.0 / velocity},
        {3, true, 1.0 / velocity},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pathMode << (c.imperial ? " imperial" : ""));
        {
            ParamLocker locker;
            setChoice(qobject_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("choiceSettingB"))), c.pathMode);
            setChoice(hmi::param::unitSystemLeaf(), c.imperial ? ImperialUnitSystem : 0);
        }
        setRanges(*frame->view(), 10.0f, 60.0f, 0.0, 50.0);
        frame->slotUpdateRulers();
        // The tolerance grows with the expected value. The time factors make the values so small
        // that a fixed 1e-4 could hide a wrong factor.
        EXPECT_NEAR(frame->topRuler()->startValue(), 10.0 * c.factor, 1e-4 * c.factor * 10.0);
        EXPECT_NEAR(frame->topRuler()->endValue(), 60.0 * c.factor, 1e-4 * c.factor * 60.0);
    }

    // Without a velocity the paths have no time: they stay lengths.
    {
        ParamLocker locker;
        // Back to metric and on to the full path as a time, the mode in which the missing velocity
        // matters.
        setChoice(hmi::param::unitSystemLeaf(), 0);
        setChoice(qobject_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("choiceSettingB"))), 3);
        // The scan's velocity is not written directly: clearing the part's makes it 0, as the
        // assertion below checks.
        file->configRoot()->part()->child(QStringLiteral("longWaveVelocity"))->setValueFromVariant(0.0);
        ASSERT_EQ(scan()->child(QStringLiteral("soundVelocity"))->variantValue().toDouble(), 0.0);
    }
    // The new velocity places the scan's points anew, on the fixture's scan
    // without beams.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    // The view still has the range of 10 to 60 from the last case. A time would need a division by
    // 0, so the ruler keeps the plain length with a factor of 1.
    frame->slotUpdateRulers();
    EXPECT_FLOAT_EQ(frame->topRuler()->startValue(), 10.0f);
    EXPECT_FLOAT_EQ(frame->topRuler()->endValue(), 60.0f);
    // The beam error was taken above, so an empty list here means that falling back to lengths
    // logs nothing of its own.
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

} // namespace

namespace {

TEST_F(FrameRulersTest, stripChartsShowTheDepthOfTheirDiffractionScansThroughTheScansGeometry)
{
    // The three types get the recording view, so the map their rulers use depends on the type id
    // and not on a view class.
    for (int type : {16, 20, 24})
        ViewTypeRegistry::registerCreator(type, &makeRecordingView);
    // A TOFD scan over 0 to 50 whose receiver stands 40 from its transmitter.
    int tofdIndex = -1;
    QString tofdKey;
    double thickness = 0.0;
    {
        ParamLocker locker;
        ConfigRoot *config = file->configRoot();
        auto *element = static_cast<KindTaggedNode *>(config->scans()->append(SettingsGroupAlpha::typeName()));
        tofdKey = element->objectName();
        // The new scan is the last child, so its index is the count less one. The layout item
        // names the scan by this index, while the reference transform below uses its key.
        tofdIndex = config->scans()->childCount() - 1;
        auto *tofd = dynamic_cast<TofdScanConfig *>(element->scanParameters());
        ASSERT_NE(tofd, nullptr);
        ProbeConfig *transmitter = tofd->probeNameTx()->target();
        setProbeWedgeClass(transmitter, WedgeParams::typeName());
        // The receiver is made with the transmitter's element type and then given a wedge of its
        // own, so its offset can be set without moving the transmitter.
        auto *receiver = static_cast<ProbeConfig *>(
            config->probes()->createElement(QStringLiteral("receiver"), transmitter->elementTypeName()));
        setProbeWedgeClass(receiver, WedgeParams::typeName());
        // The scan is told to use a separate receiver, and the new probe is then named as that
        // receiver. Both settings are needed for the distance of 40 to lie between two probes.
        tofd->separateRxProbe()->setValue(true);
        tofd->probeNameRx()->setValue(receiver->objectName());
        static_cast<hmi::param::Leaf *>(receiver->wedgePosition()->child(QStringLiteral("scanOffset")))
            ->setValueFromVariant(40.0);
        ASSERT_TRUE(config->part()->thickness()->setValue(25.0));
        thickness = config->part()->thickness()->variantValue().toDouble();
        tofd->startPath()->setValue(0.0);
        // Together with the start path of 0 this gives the scan its span of 0 to 50.
        static_cast<hmi::param::Leaf *>(element->child(QStringLiteral("rangePath")))->setValueFromVariant(50.0);
    }
    ValueTransform depth;
    {
        ParamLocker locker;
        // The reference map is built straight from the file and the scan, without a frame, and the
        // rulers' maps are compared with it.
        depth.setFromScanGeometry(fileKey, tofdKey, 1);
    }
    // If the scan's geometry could not be used, the comparison below would have no diffraction map
    // to go by, so the test stops here.
    ASSERT_TRUE(depth.isScanGeometry());
    const struct
    {
        int viewType;
        bool scanGeometry;
    } cases[] = {{16, true}, {20, true}, {24, true}, {TestView::testViewType, false}};
    // The last case shows the same scan in another view type and expects the linear map, so a TOFD
    // scan alone is not enough to bring in the scan geometry.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.viewType);
        LayoutDocItem item = record(c.viewType);
        item.scanId = tofdIndex;
        std::unique_ptr<HViewFrame> frame = loadedFrame(item);
        ASSERT_EQ(frame->view()->axisOfSide2().kind(), 2);
        setRanges(*frame->view(), 0.0f, 100.0f, 0.0, 30.0);
        frame->slotUpdateRulers();
        for (Ruler *ruler : {frame->leftRuler(), frame->rightRuler()}) {
            const ValueTransform &transform = ruler->valueTransform();
            EXPECT_EQ(transform.isScanGeometry(), c.scanGeometry);
            // The offset is the thickness for both kinds of map, which is why it is checked before
            // the linear case leaves the loop.
            EXPECT_DOUBLE_EQ(transform.offset(), thickness);
            if (!c.scanGeometry) {
                EXPECT_EQ(transform.kind(), ValueTransform::Linear);
                continue;
            }
            // The inner shares matter because a straight line could meet a curved map at both of
            // its ends. The reference was built without the view's range of 0 to 30, so the
            // ruler's map has to be independent of that range too.
            for (double share : {0.0, 0.3, 0.8, 1.0})
                EXPECT_DOUBLE_EQ(transform.forward(share), depth.forward(share)) << share;
        }
        // The x axis keeps its linear map.
        EXPECT_EQ(frame->topRuler()->valueTransform().kind(), ValueTransform::Linear);
    }
}

} // namespace
