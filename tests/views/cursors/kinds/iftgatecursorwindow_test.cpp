// The interface gate on the wedge variant's A-scan in a real window: the
// A-scan adds it by itself, and it is drawn in its colour along its window
// at the level of the scan's settings.
#include "views/cursors/kinds/iftgatecursor.h"

#include "../../types/wedgeascanviewfixture.h"
#include "viewwidgetwindow.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/viewappearance.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

namespace {

using namespace viewdatafile;

class IftGateCursorWindowFixture : public WedgeAScanViewTest
{
protected:
    void SetUp() override
    {
        WedgeAScanViewTest::SetUp();
        GateCursor::registerKind();
        IftGateCursor::registerKind();
        ASSERT_TRUE(enterAnalysisMode());
        ASSERT_TRUE(makeViewOnScreen(onScreen));
    }

    void TearDown() override
    {
        onScreen.release();
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        HViewCursorManager::registerKind(IftGateCursor::iftGateKind, nullptr);
        WedgeAScanViewTest::TearDown();
    }

    ViewWidgetWindow onScreen;
};

using IftGateCursorWindowTest = RealWindows::Fixture<IftGateCursorWindowFixture>;

TEST_F(IftGateCursorWindowTest, theAScanShowsTheInterfaceGateAlongItsWindowAtItsLevel)
{
    auto *gate = dynamic_cast<IftGateCursor *>(view->cursorManager().cursorOfKind(IftGateCursor::iftGateKind));
    ASSERT_TRUE(gate) << "the A-scan of a scan that follows the interface adds its gate";
    view->cursorManager().unselectAllCursors();
    gate->updateColor();
    showFrame(2, 1);
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return view->interfaceSampleIndex() == peakSample(1, 2);
    })) << "the view finds the interface at beam 1's echo";
    const QImage image = onScreen.picture();
    Screenshots::keep(image, Screenshots::currentTestName());
    const QRgb ink = QColor::fromRgb(gate->color()).rgb();
    const QPoint start = gate->pixelPos(1);
    const QPoint end = gate->pixelPos(2);
    ASSERT_LT(start.x() + 6, end.x());
    // The level of the settings, on the view's level table.
    const int y = view->geometry().levelTable.at(
        qRound(ScanConfig::iftGateThresholdDefault * GateCursor::levelFraction * GateCursor::sampleFullScale));
    EXPECT_NEAR(start.y(), y, 1);
    for (int x = start.x() + 3; x < end.x() - 3; ++x)
        EXPECT_EQ(image.pixel(x, start.y()), ink) << "the gate at x " << x;
}

} // namespace
