// The gate on the data file's A-scan in a real window: added by its kind,
// drawn over the rendered frame with its echo marker, and dragged by its
// body with the mouse, which frees a tracking gate.
#include "views/cursors/kinds/gatecursor.h"

#include "../../types/ascanviewfixture.h"
#include "../../waitforrendering.h"
#include "viewwidgetwindow.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/viewappearance.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/enums/gatesyncmode.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

namespace gatecursorwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// Shows a gate in a real window and checks it both by pixels and by its parameters. The fixture
// registers the gate kind, shrinks the handle size and puts the view on screen. The test then sets
// the gate's window, shows a frame, waits until the gate has published the expected echo, compares
// the picture with the gate's colour and sends mouse events to the window. The handle size and the
// registered kind outlive the fixture, so TearDown puts both back once the window is released.
class GateCursorWindowFixture : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        // Saved before the assertions below, so that TearDown restores the true size even when one
        // of them ends SetUp early.
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = 4;
        ASSERT_TRUE(enterAnalysisMode());
        ASSERT_TRUE(makeViewOnScreen(onScreen));
    }

    void TearDown() override
    {
        onScreen.release();
        viewAppearance().targetPixelSize = savedHandleSize;
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        AScanViewTest::TearDown();
    }

    QImage picture() { return onScreen.picture(); }

    ViewWidgetWindow onScreen;
    int savedHandleSize = 0;
};

using GateCursorWindowTest = RealWindows::Fixture<GateCursorWindowFixture>;

TEST_F(GateCursorWindowTest, aGateOverTheRenderedAScanShowsItsEchoAndIsFreedByADragOfItsBody)
{
    const QString id = view->addGateCursor(-1);
    ASSERT_FALSE(id.isEmpty());
    HViewCursorManager &cursors = view->cursorManager();
    auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    ASSERT_TRUE(gate);
    auto &layer = *dynamic_cast<TwoPointCursorProperties *>(gate->layer());
    const int beam = 2;
    const int shown = 3;
    {
        ParamLocker locker;
        layer.point(0)->sampleIndex()->setValue(10);
        layer.point(1)->sampleIndex()->setValue(50);
        layer.point(0)->amplitude()->setValue(10.0);
        // Starts as a tracking gate, so that finding FreeGateSync at the end proves that the drag
        // changed the mode.
        layer.syncMode()->setValue(TrackingGateSync);
    }
    cursors.unselectAllCursors();
    gate->updateColor();
    showFrame(shown, beam);
    // The view renders the new frame by itself, and the gate reads its echo.
    const bool echoRead = waitUntil([&] {
        // Events run before the lock is taken, and the lock ends with each round, so rendering is
        // not held up by this poll.
        QCoreApplication::processEvents();
        ParamLocker locker;
        return layer.peakFound()->value() && layer.currentPeak()->sampleIndex()->value() == peakSample(beam, shown);
    });
    ASSERT_TRUE(echoRead) << "the gate finds the echo of beam " << beam << " in frame " << shown;
    QImage image = picture();
    Screenshots::keep(image, Screenshots::currentTestName());
    // QColor::fromRgb drops the alpha and makes the colour opaque, as the picture's pixels are
    // expected to be.
    const QRgb ink = QColor::fromRgb(gate->color()).rgb();
    const QPoint start = gate->pixelPos(1);
    const QPoint end = gate->pixelPos(2);
    // Guarantees that the loop below tests at least one pixel: it leaves out 3 pixels at each end
    // of the line.
    ASSERT_LT(start.x() + 10, end.x());
    for (int x = start.x() + 3; x < end.x() - 3; x += 5)
        EXPECT_EQ(image.pixel(x, start.y()), ink) << "the gate at x " << x;
    int x = 0;
    int y = 0;
    {
        HViewLock lock(view.get());
        ParamLocker locker;
        gate->pointPixel(layer.heldPeak(), x, y);
    }
    // The marker stands on the top of the curve's peak.
    EXPECT_NEAR(y, view->geometry().levelTable.at(peakLevel(beam)), 1);
    // The marker is probed at three points: markHalf to the left and right of the peak, and
    // markHalf above it.
    const int d = GateCursor::markHalf;
    for (const QPoint &corner : {QPoint(x - d, y), QPoint(x + d, y), QPoint(x, y - d)})
        EXPECT_EQ(image.pixel(corner), ink) << "the echo marker at " << corner.x() << " " << corner.y();

    // The body, between the end squares, dragged 30 pixels to the right.
    const QPoint grip((start.x() + end.x()) / 2, start.y());
    int before = 0;
    {
        // The lock has its own scope so that it is not held while the mouse events below are
        // handled.
        ParamLocker locker;
        before = layer.point(0)->sampleIndex()->value();
    }
    onScreen.send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    onScreen.send(QEvent::MouseMove, grip + QPoint(15, 0), Qt::LeftButton);
    onScreen.send(QEvent::MouseMove, grip + QPoint(30, 0), Qt::LeftButton);
    onScreen.send(QEvent::MouseButtonRelease, grip + QPoint(30, 0), Qt::NoButton);
    ParamLocker locker;
    EXPECT_EQ(layer.syncModeValue(), FreeGateSync);
    EXPECT_GT(layer.point(0)->sampleIndex()->value(), before);
}

} // namespace gatecursorwindowtest
