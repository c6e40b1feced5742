// A frame loaded from a pane's record in a real top-level window: a click
// on the view hands the keyboard focus to the view's widget, and the zoom
// keys typed into it reach the view. Tests that run beside this one may
// take the X server's input focus at any time, so the keys go to the widget
// that has the window's focus, not through the X server.
#include "viewframefixture.h"

#include "common/realwindows.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using ViewFrameWindowTest = RealWindows::Fixture<ViewFrameTest>;

TEST_F(ViewFrameWindowTest, theZoomKeysTypedIntoTheWindowReachTheFramesView)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    std::unique_ptr<HViewFrame> loaded = loadedFrame();
    HViewFrame *frame = loaded.release();
    layout->addWidget(frame);
    RecordingView &view = *recordingView(*frame);
    window.resize(320, 240);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    EXPECT_GT(frame->viewWidget()->width(), 200);
    EXPECT_GT(frame->viewWidget()->height(), 150);

    QTest::mouseClick(frame->viewWidget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.focusWidget(), frame->viewWidget());
    EXPECT_EQ(frame->cursorId(), view.cursorManager().selectedCursorId());

    const struct
    {
        Qt::Key key;
        char text;
        bool zoomMode;
        int zoomSteps;
    } keys[] = {
        {Qt::Key_Z, 'z', true, 0},     {Qt::Key_Plus, '+', true, 1}, {Qt::Key_Plus, '+', true, 2},
        {Qt::Key_Minus, '-', true, 1}, {Qt::Key_Z, 'z', false, 1},   {Qt::Key_Plus, '+', false, 1},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.text);
        QTest::keyClick(window.focusWidget(), k.key, Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(view.zoomMode(), k.zoomMode);
        EXPECT_EQ(view.zoomSteps, k.zoomSteps);
    }
    delete frame;
}

} // namespace
