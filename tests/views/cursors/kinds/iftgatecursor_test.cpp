// The interface gate on the A-scan of a scan that follows the interface:
// it exists while the scan follows and the view does not cull, stands
// where the scan's settings put it and follows them, writes a user's move
// back into them, and measures from the A-scan's first sample while the
// other gates measure from the interface. A gate whose window lies behind
// the A-scan once the interface is added finds nothing.
#include "views/cursors/kinds/iftgatecursor.h"

#include "../../types/wedgeascanviewfixture.h"
#include "gatefound.h"

#include "views/cursors/cursorhitarea.h"
#include "views/cursors/hviewcursormanager.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/enums/analysisstate.h"

#include "common/loggederrors.h"

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;
using namespace gatefound;

class IftGateCursorTest : public WedgeAScanViewTest
{
protected:
    void SetUp() override
    {
        WedgeAScanViewTest::SetUp();
        GateCursor::registerKind();
        IftGateCursor::registerKind();
    }

    void TearDown() override
    {
        view.reset();
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        HViewCursorManager::registerKind(IftGateCursor::iftGateKind, nullptr);
        WedgeAScanViewTest::TearDown();
    }

    IftGateCursor *interfaceGate() const
    {
        return dynamic_cast<IftGateCursor *>(view->cursorManager().cursorOfKind(IftGateCursor::iftGateKind));
    }

    double number(hmi::param::Param *member) const
    {
        ParamLocker locker;
        return member->variantValue().toDouble();
    }
    double scanNumber(const char *name) const
    {
        ParamLocker locker;
        return number(scan()->child(QLatin1String(name)));
    }
    static double position(IftGateCursor &gate, int point)
    {
        ParamLocker locker;
        return layerOf(gate).point(point)->ultrasoundPosition()->value();
    }
    static double level(IftGateCursor &gate)
    {
        ParamLocker locker;
        return layerOf(gate).point(0)->amplitude()->value();
    }
    // Positions are held on the sample grid.
    double halfSample() const { return scanNumber("rangePath") / (scanNumber("computedIntH") - 1) / 2; }

    hmi::param::Param *cullingOption() const
    {
        ParamLocker locker;
        return view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::iftCulling));
    }

    // The view with its interface gate, refreshed once so that the next
    // refresh re-reads the settings.
    IftGateCursor *viewWithGate()
    {
        makeView();
        IftGateCursor *gate = interfaceGate();
        EXPECT_TRUE(gate);
        if (gate)
            gate->prepare();
        return gate;
    }
};

TEST_F(IftGateCursorTest, theGateExistsWhileTheScanFollowsTheInterfaceAndTheViewDoesNotCull)
{
    makeView();
    EXPECT_FALSE(tookLoggedError("kind 15"));
    struct Case
    {
        bool active;
        bool culling;
        bool exists;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {true, false, true}, {false, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "iftActive " << c.active << ", iftCulling " << c.culling);
        {
            ParamLocker locker;
            file->configRoot()->analysisState()->setValue(StoppedAnalysisState);
            scanSettings()->iftActive()->setValue(c.active);
            cullingOption()->setValueFromVariant(c.culling);
        }
        ASSERT_TRUE(enterAnalysisMode());
        view->refreshAScanDisplaySettings();
        EXPECT_EQ(interfaceGate() != nullptr, c.exists);
    }
    EXPECT_FALSE(tookLoggedError("kind 15"));
}

TEST_F(IftGateCursorTest, theGateStandsWhereTheSettingsPutItAndFollowsThemUntilTheUserMovesIt)
{
    IftGateCursor *gate = viewWithGate();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->positionedFromScan());
    const double origin = scanNumber("startPath");
    const double velocity = scanNumber("soundVelocity");
    ASSERT_GT(velocity, 0.0);
    EXPECT_NEAR(position(*gate, 0), origin, halfSample()) << "with a start of 0 the gate starts at the scan's start";
    EXPECT_NEAR(position(*gate, 1), origin + interfaceGateRange() * 0.5 * velocity, halfSample());
    EXPECT_DOUBLE_EQ(level(*gate), ScanConfig::iftGateThresholdDefault);

    // Settings changed elsewhere move the gate at the next refresh.
    const double start = 0.2;
    const double threshold = 42.0;
    {
        ParamLocker locker;
        scanSettings()->iftGateStart()->setValue(start);
        scanSettings()->iftGateThreshold()->setValue(threshold);
    }
    gate->prepare();
    EXPECT_NEAR(position(*gate, 0), origin + start * 0.5 * velocity, halfSample());
    EXPECT_DOUBLE_EQ(level(*gate), threshold);
}

TEST_F(IftGateCursorTest, aStepOfTheUserIsWrittenBackIntoTheSettingsAtTheNextRefresh)
{
    IftGateCursor *gate = viewWithGate();
    ASSERT_TRUE(gate);
    const double origin = scanNumber("startPath");
    const double velocity = scanNumber("soundVelocity");
    // Along the metal path (side 1 in layout 0), then along the level.
    gate->step(3, 1);
    gate->prepare();
    const double moved = position(*gate, 0);
    EXPECT_GT(moved, origin);
    EXPECT_NEAR(number(scanSettings()->iftGateStart()), 2.0 * (moved - origin) / velocity, 1e-9);
    gate->step(5, 2);
    gate->prepare();
    EXPECT_NE(level(*gate), ScanConfig::iftGateThresholdDefault);
    EXPECT_DOUBLE_EQ(number(scanSettings()->iftGateThreshold()), level(*gate));
    EXPECT_NEAR(position(*gate, 0), moved, 1e-9) << "the written settings do not move the gate again";
}

TEST_F(IftGateCursorTest, anEndDraggedOntoTheStartWritesTheSmallestRange)
{
    IftGateCursor *gate = viewWithGate();
    ASSERT_TRUE(gate);
    const QPoint start = gate->pixelPos(1);
    const QPoint end = gate->pixelPos(2);
    ASSERT_LT(start.x(), end.x());
    int handle = CursorHitArea::lastAlongFirst;
    gate->beginDrag(end.x(), end.y(), handle);
    gate->dragTo(handle, start.x() - 5, end.y(), handle);
    gate->prepare();
    EXPECT_LE(position(*gate, 1), position(*gate, 0));
    EXPECT_DOUBLE_EQ(number(scanSettings()->iftGateRange()), IftGateCursor::smallestRange);
}

TEST_F(IftGateCursorTest, theInterfaceGateMeasuresFromTheAScansStartAndTheOtherGatesFromTheInterface)
{
    IftGateCursor *interface = viewWithGate();
    ASSERT_TRUE(interface);
    const QString id = view->addGateCursor(-1);
    HViewCursorManager &cursors = view->cursorManager();
    auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    ASSERT_TRUE(gate);
    setWindow(*gate, 0, 10, 5.0);
    // Beam 1's echo reaches the interface gate's level, beam 0's does not.
    ASSERT_GT(percentOf(peakLevel(1)), ScanConfig::iftGateThresholdDefault);
    for (int frame : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        showFrame(frame, 1);
        render();
        ASSERT_EQ(view->interfaceSampleIndex(), peakSample(1, frame));
        EXPECT_EQ(foundBy(*interface).peak, peakSample(1, frame));
        EXPECT_EQ(foundBy(*gate).peak, 0) << "the echo at the interface";
    }
}

// The interface gate's level above every echo: the search finds no
// interface and stops at its window's end, as far as the settings let the
// window reach.
class IftGateBeyondTest : public IftGateCursorTest
{
protected:
    double interfaceGateRange() const override { return ScanConfig::iftGateRangeDefault; }
    double interfaceGateThreshold() const override { return 90.0; }
};

TEST_F(IftGateBeyondTest, aGateWhoseWindowLiesBehindTheAScanOnceTheInterfaceIsAddedFindsNothing)
{
    makeView();
    const QString id = view->addGateCursor(-1);
    HViewCursorManager &cursors = view->cursorManager();
    auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    ASSERT_TRUE(gate);
    const int first = 40;
    // Below the low level: any sample the window took would be an echo.
    setWindow(*gate, first, first + 20, percentOf(kLowLevel) / 2);
    showFrame(1, 0);
    render();
    const int interface = view->interfaceSampleIndex();
    ASSERT_GT(interface, 0);
    ASSERT_GE(first + interface, kSamples) << "the window lies wholly behind the A-scan";
    const Found found = foundBy(*gate);
    EXPECT_EQ(found.peak, -1);
    EXPECT_EQ(found.crossing, -1);
    // Moved before the interface's end of the A-scan, it finds the low level.
    setWindow(*gate, kSamples - interface - 2, kSamples - interface - 1, percentOf(kLowLevel) / 2);
    render();
    EXPECT_NE(foundBy(*gate).peak, -1);
}

} // namespace
