// The view widget in real windows, hosting a real view of a real open file
// with cursor kinds of the tests' own: the keys and what they reach of the
// view and its cursors, a key press that arrives during another, the mouse,
// the focus reasons, painting (nothing until the view's first rendering of a
// frame that the file's live side hands out has ended, then the canvas pixel
// for pixel, also mirrored), the resize under the view lock, and
// the frame's number and busy mark.
#include "views/framework/hviewwidget.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/viewframeinterface.h"
#include "views/framework/viewlayoutmode.h"

#include "../cursors/testcursor.h"
#include "livetestview.h"

#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"

#include "common/loggedtext.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

// The frame side of the widget. The layout's view frame implements it; it is
// not built yet, so the tests host the widget in this minimal frame, which
// keeps what the widget gives it and counts its repaints.
class TestFrame : public QWidget, public ViewFrameInterface
{
public:
    explicit TestFrame(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    int frameNumber() const override { return number; }
    void markBusy() override { busy = true; }
    bool isMarkedBusy() const override { return busy; }
    void repaintFrame() override
    {
        // The count rises at once, while update() only queues a paint, so the focus tests can
        // compare the count straight after an event without running the event loop.
        ++repaints;
        update();
    }

    // The last test expects this same 7 back from the widget, so the two have to change together.
    int number = 7;
    bool busy = false;
    int repaints = 0;
};

// The test view type, noting in the journal what the widget calls and going
// on with the base view's own behaviour.
class RecordingView : public LiveTestView
{
public:
    // The journal is only pointed to, not owned or copied, so it has to outlive the view.
    RecordingView(const QString &fileKey, const QString &scanKey, QStringList *journal)
        : LiveTestView(fileKey, scanKey)
        , m_ptrJournal(journal)
    {
    }

    using HView::setZoomModeCapable;

    void stepZoom(int step) override
    {
        // The zoom mode is read before HView steps, so the entry shows the mode in force when the
        // call arrived. A Control zoom key therefore gives "zoom 1" between its two setZoomMode
        // entries.
        note(QStringLiteral("stepZoom %1 zoom %2").arg(step).arg(zoomMode()));
        HView::stepZoom(step);
    }
    void setZoomMode(bool on) override
    {
        note(QStringLiteral("setZoomMode %1").arg(on));
        HView::setZoomMode(on);
    }
    void refresh() override {}
    // Stops at the note, as do the other overrides here that end without a call into HView; for
    // these the base behaviour does not run in the tests.
    void confirmKey(int key) override { note(QStringLiteral("confirmKey %1").arg(key)); }
    void keyRepeatAction() override { note(QStringLiteral("keyRepeatAction")); }
    void wheelZoom(QWidget *widget, QWheelEvent *event) override
    {
        note(QStringLiteral("wheelZoom %1 own widget %2").arg(event->angleDelta().y()).arg(widget == this->widget()));
    }
    bool pinchZoom(const QPoint &at, double factor) override
    {
        note(QStringLiteral("pinchZoom %1 %2 %3").arg(at.x()).arg(at.y()).arg(factor));
        // The answer tells the widget whether the view has dealt with the gesture. With false the
        // widget goes on with its own zoom steps; with true it leaves the gesture at that.
        return takesGestures;
    }
    bool gesturePan(const QPoint &at, const QPoint &delta) override
    {
        note(QStringLiteral("gesturePan %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(delta.x()).arg(delta.y()));
        // Same contract as pinchZoom: false makes the widget turn the pan into stepMove calls.
        return takesGestures;
    }
    void focusLost() override { note(QStringLiteral("focusLost")); }
    void shown() override { note(QStringLiteral("shown")); }
    void hidden() override { note(QStringLiteral("hidden")); }
    void forwardedWidgetEvent(QWidget *widget, QEvent *event) override
    {
        note(QStringLiteral("forwardedWidgetEvent %1 own widget %2").arg(event->type()).arg(widget == this->widget()));
    }
    void forwardedEventA(QEvent *event) override { note(QStringLiteral("forwardedEventA %1").arg(event->type())); }
    void forwardedEventB(QEvent *event) override { note(QStringLiteral("forwardedEventB %1").arg(event->type())); }

    // Whether the view takes its gestures, as a scan-axis view does.
    bool takesGestures = false;

    void stepMove(int step, int direction) override
    {
        note(QStringLiteral("stepMove %1 %2").arg(step).arg(direction));
        // Runs after the step is noted and before HView handles it, so whatever the hook sends
        // reaches the widget while its key handler is still on the stack.
        if (duringStep)
            duringStep();
        HView::stepMove(step, direction);
    }
    void mousePressed(QWidget *widget, QMouseEvent *event) override
    {
        // Noted before HView acts, so the entries keep the order in which the widget made its
        // calls, whatever the base class does in response.
        note(mouseNote(QStringLiteral("pressed"), widget, event));
        HView::mousePressed(widget, event);
    }
    void mouseMoved(QWidget *widget, QMouseEvent *event) override
    {
        note(mouseNote(QStringLiteral("moved"), widget, event));
        HView::mouseMoved(widget, event);
    }
    void mouseReleased(QWidget *widget, QMouseEvent *event) override
    {
        note(mouseNote(QStringLiteral("released"), widget, event));
        HView::mouseReleased(widget, event);
    }
    void mouseDoubleClicked(QWidget *widget, QMouseEvent *event) override
    {
        note(mouseNote(QStringLiteral("doubleClicked"), widget, event));
        HView::mouseDoubleClicked(widget, event);
    }
    void paint(QPainter *painter) override
    {
        note(QStringLiteral("paint"));
        HView::paint(painter);
    }
    void resize(int width, int height, QWidget *widget) override
    {
        // The lock depth is read before HView::resize runs, so it counts only the locks that the
        // caller brought along. The pixel test expects exactly 1.
        note(QStringLiteral("resize %1 %2 lock %3 own widget %4")
                 .arg(width)
                 .arg(height)
                 .arg(lockDepth())
                 .arg(widget == this->widget()));
        if (duringResize)
            duringResize();
        HView::resize(width, height, widget);
    }

    // Runs inside stepMove, for a nested event loop.
    std::function<void()> duringStep;
    // Runs inside resize, before HView's part, to look at the view's state in the middle of a
    // resize event.
    std::function<void()> duringResize;

private:
    QString mouseNote(const QString &what, QWidget *widget, QMouseEvent *event) const
    {
        // The buttons are written as Qt's numbers, 0 for none and 1 for the left one. A left press
        // at 20, 15 on the attached widget reads "pressed 20 15 button 1 buttons 1 own widget 1".
        return QStringLiteral("%1 %2 %3 button %4 buttons %5 own widget %6")
            .arg(what)
            .arg(event->x())
            .arg(event->y())
            .arg(int(event->button()))
            .arg(int(event->buttons()))
            .arg(widget == this->widget());
    }
    void note(const QString &call) { m_ptrJournal->append(call); }

    QStringList *m_ptrJournal;
};

// Notes the keys pressed and counts the mouse presses that reach a widget,
// here the ones that the view widget left to its parent.
class PressCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        else if (event->type() == QEvent::MouseButtonPress)
            ++mousePresses;
        // Returning false lets the event go on to the frame, so counting changes nothing about its
        // way up to the window.
        return false;
    }
    QList<int> keys;
    int mousePresses = 0;
};

class HViewWidgetWindowTest : public CursorTest
{
protected:
    // The window, the frame and the widget all have this size. The pixel test's colours are chosen
    // for it, so a larger size needs other factors there.
    static constexpr int width = 60;
    static constexpr int height = 40;

    void SetUp() override
    {
        // Skipping here means that the base fixture is never set up. TearDown still runs after a
        // skip, which is why it asks the same question first.
        if (!RealWindows::available())
            GTEST_SKIP() << RealWindows::kSkipReason;
        CursorTest::SetUp();
        // The key is taken before the base fixture's view is destroyed. That view goes first, so
        // it and the recording view never exist side by side on the same file.
        QString scanKey = view->scanKey();
        view.reset();
        recordingView = new RecordingView(fileKey, scanKey, &journal);
        // Ownership goes to the fixture's pointer; the raw one is kept beside it only to reach the
        // members that RecordingView adds.
        view.reset(recordingView);
        recordingView->setFileMode(1);
        // The frame is a child of the window and is also held by a unique_ptr. That works because
        // it is destroyed before the window, and a dying child takes itself off its parent's list.
        frame.reset(new TestFrame(&window));
        frame->setGeometry(0, 0, width, height);
        // Owned by the frame through Qt's parent link, so it is deleted with the frame and the raw
        // pointer must not be used after that.
        widget = new HViewWidget(frame.get());
        widget->setGeometry(0, 0, width, height);
        // The link is made in both directions: the view learns which widget shows it, which the
        // "own widget" entries check, and the widget learns which view gets its events.
        view->attachWidget(widget);
        widget->setView(view.get());
        // Qt passes a key or mouse press that a widget ignores on to its parent. A filter on the
        // frame therefore sees exactly what the view widget did not accept.
        frame->installEventFilter(&leftToFrame);
        window.resize(width, height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A widget has the keyboard focus only while its window is the active one, which the focus
        // tests depend on.
        QApplication::setActiveWindow(&window);
        // What showing the window painted and resized is left behind.
        QTest::qWait(50);
        journal.clear();
    }

    void TearDown() override
    {
        if (!RealWindows::available())
            return;
        // As the frame does: the widget forgets the view before it goes.
        widget->setView(nullptr);
        // The frame, and with it the widget that the view was attached to, stays alive until the
        // base fixture has been torn down.
        CursorTest::TearDown();
        frame.reset();
    }

    // The cursor layers of the file, besides the view's own data layer.
    int layerCount()
    {
        // Held until the function returns, so the children are counted under the parameter lock.
        hmi::param::ParamLocker locker;
        return file->liveDataSource()->cursors()->childCount() - 1;
    }
    // The file's live side hands the view frames until it has drawn one.
    bool renderFirstFrame() { return pushFramesUntilRendered(*file, *view); }
    // Compares whole entries, unlike journal.filter(), which also finds parts of an entry.
    bool journalHas(const QString &entry) const { return journal.contains(entry); }
    // Settles what the window has still to paint, then forgets it.
    void settle()
    {
        QTest::qWait(50);
        journal.clear();
    }

    // Declared before the frame, so it is destroyed after it; the other way round the window would
    // delete its child while the unique_ptr still held it.
    QWidget window;
    std::unique_ptr<TestFrame> frame;
    HViewWidget *widget = nullptr;
    RecordingView *recordingView = nullptr;
    PressCounter leftToFrame;
};

TEST_F(HViewWidgetWindowTest, keysReachTheViewAndItsCursorsAndTheRestIsLeftToTheFrame)
{
    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int cursors;
        // The view's calls, then "selected <index>" or "count <n>" when
        // cursors are there.
        QStringList calls;
        // True when the widget ignores the key, so that the press travels on and the filter on the
        // frame sees it.
        bool leftToFrame;
    };
    // In stepMove the first number is the step, -1 for left and up, and the second is 1 for the
    // horizontal and 2 for the vertical direction. The keypad arrows make no move because they
    // belong to the zoom, as the next test shows. Delete is consumed even without cursors, while C
    // and the page keys then pass on. With three cursors index 2 starts out selected, so C, page
    // down and F12 wrap round to 0 and page up goes to 1.
    const Case cases[] = {
        {"left", Qt::Key_Left, Qt::NoModifier, 0, {QStringLiteral("stepMove -1 1")}, false},
        {"right", Qt::Key_Right, Qt::NoModifier, 0, {QStringLiteral("stepMove 1 1")}, false},
        {"up", Qt::Key_Up, Qt::NoModifier, 0, {QStringLiteral("stepMove -1 2")}, false},
        {"down", Qt::Key_Down, Qt::NoModifier, 0, {QStringLiteral("stepMove 1 2")}, false},
        {"up with Shift", Qt::Key_Up, Qt::ShiftModifier, 0, {QStringLiteral("stepMove -1 2")}, false},
        {"keypad up", Qt::Key_Up, Qt::KeypadModifier, 0, {}, false},
        {"keypad down", Qt::Key_Down, Qt::KeypadModifier, 0, {}, false},
        {"delete without cursors", Qt::Key_Delete, Qt::NoModifier, 0, {}, false},
        {"C without cursors", Qt::Key_C, Qt::NoModifier, 0, {}, true},
        {"page down without cursors", Qt::Key_PageDown, Qt::NoModifier, 0, {}, true},
        {"page up without cursors", Qt::Key_PageUp, Qt::NoModifier, 0, {}, true},
        {"an unhandled key", Qt::Key_X, Qt::NoModifier, 0, {}, true},
        // Three cursors, the last one added selected.
        {"delete", Qt::Key_Delete, Qt::NoModifier, 3, {QStringLiteral("count 2")}, false},
        {"C", Qt::Key_C, Qt::NoModifier, 3, {QStringLiteral("selected 0")}, false},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, 3, {QStringLiteral("selected 0")}, false},
        {"F12", Qt::Key_F12, Qt::NoModifier, 3, {QStringLiteral("selected 0")}, false},
        {"page up", Qt::Key_PageUp, Qt::NoModifier, 3, {QStringLiteral("selected 1")}, false},
        {"right moves the selected cursor",
         Qt::Key_Right,
         Qt::NoModifier,
         3,
         {QStringLiteral("stepMove 1 1"), QStringLiteral("selected 2")},
         false},
    };
    // The check after the loop reads the journal and the selection that the last row leaves
    // behind, so the row that moves the selected cursor has to stay last.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager().deleteAllCursors();
        // An empty id would mean that no cursor was added, and the index and count expected below
        // would then be wrong for another reason than the key.
        for (int i = 0; i < c.cursors; ++i)
            ASSERT_FALSE(manager().addCursor(selectableKind, -1).isEmpty());
        journal.clear();
        leftToFrame.keys.clear();
        QTest::keyClick(widget, c.key, c.modifiers);
        // Picks only the view's entries: a cursor's own entry starts with "step 1 1" and does not
        // contain "stepMove".
        QStringList calls = journal.filter(QStringLiteral("stepMove"));
        if (c.cursors > 0) {
            calls << (c.key == Qt::Key_Delete
                          ? QStringLiteral("count %1").arg(manager().count())
                          : QStringLiteral("selected %1").arg(manager().indexOfCursor(manager().selectedCursorId())));
        }
        EXPECT_EQ(calls, c.calls);
        // keyClick sends a press and a release, but the filter notes presses only, so a key that
        // was left to the frame appears once.
        EXPECT_EQ(leftToFrame.keys.contains(c.key), c.leftToFrame);
        EXPECT_EQ(layerCount(), manager().count()) << "a deleted cursor's layer leaves the file";
    }
    // The step reached the selected cursor, not only the view.
    EXPECT_TRUE(journal.contains(QStringLiteral("step 1 1 ") + manager().selectedCursorId()))
        << qPrintable(journal.join('\n'));
}

TEST_F(HViewWidgetWindowTest, zoomKeysStepTheZoomAndZToggleItAndAnUnhandledKeyLeavesIt)
{
    recordingView->setZoomModeCapable(true);
    const QString off = QStringLiteral("setZoomMode 0");
    const QString on = QStringLiteral("setZoomMode 1");
    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool zoomBefore;
        QStringList calls;
        bool zoomAfter;
        bool leftToFrame;
    };
    // The first number of stepZoom is 1 for = and + and 0 for - and _; keypad down steps like +,
    // keypad up like -. With Control outside zoom mode the widget switches the mode on for just
    // that one step; inside it the mode simply stays. Return and Enter differ in the number given
    // to confirmKey. An auto-repeated Z first reports the repeat and then toggles as usual. An
    // unhandled key ends zoom mode and still goes to the frame.
    const Case cases[] = {
        {"=", Qt::Key_Equal, Qt::NoModifier, false, false, {"stepZoom 1 zoom 0"}, false, false},
        {"+", Qt::Key_Plus, Qt::NoModifier, false, true, {"stepZoom 1 zoom 1"}, true, false},
        {"-", Qt::Key_Minus, Qt::NoModifier, false, false, {"stepZoom 0 zoom 0"}, false, false},
        {"_", Qt::Key_Underscore, Qt::NoModifier, false, false, {"stepZoom 0 zoom 0"}, false, false},
        {"keypad down", Qt::Key_Down, Qt::KeypadModifier, false, false, {"stepZoom 1 zoom 0"}, false, false},
        {"keypad up", Qt::Key_Up, Qt::KeypadModifier, false, true, {"stepZoom 0 zoom 1"}, true, false},
        {"Control =", Qt::Key_Equal, Qt::ControlModifier, false, false, {on, "stepZoom 1 zoom 1", off}, false, false},
        {"Control -", Qt::Key_Minus, Qt::ControlModifier, false, false, {on, "stepZoom 0 zoom 1", off}, false, false},
        {"Control + in zoom mode", Qt::Key_Plus, Qt::ControlModifier, false, true, {"stepZoom 1 zoom 1"}, true, false},
        {"Return", Qt::Key_Return, Qt::NoModifier, false, false, {"confirmKey 0"}, false, false},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, false, false, {"confirmKey 1"}, false, false},
        {"Z on", Qt::Key_Z, Qt::NoModifier, false, false, {on}, true, false},
        {"Z off", Qt::Key_Z, Qt::NoModifier, false, true, {off}, false, false},
        {"F17", Qt::Key_F17, Qt::NoModifier, false, false, {on}, true, false},
        {"Z held", Qt::Key_Z, Qt::NoModifier, true, true, {"keyRepeatAction", off}, false, false},
        {"an unhandled key", Qt::Key_X, Qt::NoModifier, false, true, {off}, false, true},
        {"Delete leaves it too", Qt::Key_Delete, Qt::NoModifier, false, true, {off}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set directly in the geometry and not through setZoomMode, so preparing a case leaves no
        // entry in the journal.
        view->geometry().zoomMode = c.zoomBefore;
        journal.clear();
        leftToFrame.keys.clear();
        // Built by hand because QTest::keyClick has no way to mark a press as auto-repeated. It
        // also leaves the event at hand for the check of its accepted flag.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
        QApplication::sendEvent(widget, &press);
        // The pattern is anchored at the start and keeps the order of the calls, so paints and
        // other entries that come in between do not matter.
        EXPECT_EQ(journal.filter(QRegExp("^(stepZoom|setZoomMode|confirmKey|keyRepeatAction)")), c.calls);
        EXPECT_EQ(view->zoomMode(), c.zoomAfter);
        // Neither the plain frame nor the window takes keys, so a press that the widget ignores is
        // still ignored after its way up through the parents.
        EXPECT_EQ(press.isAccepted(), !c.leftToFrame);
    }
}

TEST_F(HViewWidgetWindowTest, theWheelTheFocusAndShowingReachTheViewAndPressesAndWheelsLeaveZoomMode)
{
    recordingView->setZoomModeCapable(true);
    // The order counts: zoom mode has already ended when the wheel reaches the view.
    const QStringList calls{"setZoomMode 0", "wheelZoom 120 own widget 1"};
    view->geometry().zoomMode = true;
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(journal.filter(QRegExp("^(setZoomMode|wheelZoom)")), calls);
    EXPECT_FALSE(view->zoomMode());

    // The press itself ends zoom mode, so the mode is set again for the release to show that it
    // does the same on its own.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        SCOPED_TRACE(int(type));
        view->geometry().zoomMode = true;
        QMouseEvent mouse(type, QPoint(3, 3), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &mouse);
        EXPECT_FALSE(view->zoomMode());
    }

    journal.clear();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, 4));
    QApplication::sendEvent(widget, &menu);
    EXPECT_FALSE(menu.isAccepted()) << "the menu is the container's, around the view";
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    widget->setVisible(false);
    widget->setVisible(true);
    // Hiding and showing a child of a visible window sends its events at once, so the entries are
    // complete here without a wait. Enter and Leave reach the view through two different methods,
    // A and B, and only the context menu comes with the widget.
    EXPECT_EQ(journal.filter(QRegExp("^(forwarded|shown|hidden)")),
              (QStringList{QStringLiteral("forwardedWidgetEvent %1 own widget 1").arg(QEvent::ContextMenu),
                           QStringLiteral("forwardedEventA %1").arg(QEvent::Enter),
                           QStringLiteral("forwardedEventB %1").arg(QEvent::Leave), "hidden", "shown"}));

    window.setFocusPolicy(Qt::StrongFocus);
    QLineEdit elsewhere(&window);
    elsewhere.setGeometry(0, 0, 10, 10);
    // Lowered beneath the frame, so the field can take the focus without covering a corner of the
    // view widget.
    elsewhere.lower();
    elsewhere.show();
    struct Case
    {
        QWidget *takesFocus;
        bool lost;
    };
    // The window is the frame's parent. Focus that goes there is not reported to the view as lost,
    // while focus that goes to a sibling of the frame is.
    const Case cases[] = {{&elsewhere, true}, {&window, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.takesFocus->metaObject()->className());
        QApplication::setActiveWindow(&window);
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        journal.clear();
        c.takesFocus->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.takesFocus->hasFocus());
        EXPECT_EQ(journal.contains(QStringLiteral("focusLost")), c.lost);
    }
}

TEST_F(HViewWidgetWindowTest, eachRenderingRepaintsTheAttachedWidget)
{
    ASSERT_TRUE(renderFirstFrame());
    settle();
    // Not the end of the busy period: a rendering after it.
    ASSERT_TRUE(pushFrame(*file));
    EXPECT_TRUE(waitUntil([&] { return journalHas(QStringLiteral("paint")); }, 2000));
}

TEST_F(HViewWidgetWindowTest, aResizeMarksTheViewAsInItsResizeEventAndShutdownMarksTheWidgetBusy)
{
    bool during = false;
    recordingView->duringResize = [&] { during = view->inResizeEvent(); };
    // The size has to differ from the current one, since Qt sends no resize event for an unchanged
    // size.
    widget->resize(width - 2, height);
    EXPECT_TRUE(during);
    EXPECT_FALSE(view->inResizeEvent());

    EXPECT_FALSE(view->isWidgetBusy());
    // The view has no busy mark of its own to set here: the mark shows up in the frame, and
    // isWidgetBusy() then reports it.
    view->shutdown();
    EXPECT_TRUE(frame->busy);
    EXPECT_TRUE(view->isWidgetBusy());
}

TEST_F(HViewWidgetWindowTest, aPinchZoomsAndAPanStepsTheView)
{
    recordingView->setZoomModeCapable(true);
    struct Case
    {
        const char *what;
        bool pinch;
        qreal scale;
        bool scaleChanged;
        QPointF offset;
        bool zoomBefore;
        QStringList calls;
    };
    // A factor above 1 steps with 1 and a factor below 1 with 0, with zoom mode switched on around
    // the step unless it is on already. The pan by 12, -6 becomes two steps to the right and one
    // up, "stepMove 2 1" and "stepMove -1 2"; 2, -2 is too short for a step on either axis.
    const Case cases[] = {
        {"spreading", true, 1.5, true, {}, false, {"setZoomMode 1", "stepZoom 1 zoom 1", "setZoomMode 0"}},
        {"closing in zoom mode", true, 0.5, true, {}, true, {"stepZoom 0 zoom 1"}},
        {"a pinch that only turns", true, 1.5, false, {}, false, {}},
        {"a pan", false, 1.0, false, {12, -6}, false, {"stepMove 2 1", "stepMove -1 2"}},
        {"a pan below a step", false, 1.0, false, {2, -2}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->geometry().zoomMode = c.zoomBefore;
        QPinchGesture pinch;
        pinch.setScaleFactor(c.scale);
        // The change flag decides, not the factor: the turning pinch also carries 1.5 but must not
        // zoom.
        pinch.setChangeFlags(c.scaleChanged ? QPinchGesture::ScaleFactorChanged : QPinchGesture::RotationAngleChanged);
        QPanGesture pan;
        // A pan gesture's delta is its offset less its last offset, so with a last offset of zero
        // the case's offset is the whole movement.
        pan.setLastOffset(QPointF(0, 0));
        pan.setOffset(c.offset);
        // The event only points to the gestures, which live in this loop pass and so outlast the
        // sendEvent call.
        QGestureEvent gesture(QList<QGesture *>{c.pinch ? static_cast<QGesture *>(&pinch) : &pan});
        journal.clear();
        QApplication::sendEvent(widget, &gesture);
        EXPECT_EQ(journal.filter(QRegExp("^(stepZoom|setZoomMode|stepMove)")), c.calls);
    }
}

TEST_F(HViewWidgetWindowTest, aViewThatTakesItsGesturesGetsThemAtTheirPointInItsPixels)
{
    recordingView->setZoomModeCapable(true);
    recordingView->takesGestures = true;
    QPinchGesture pinch;
    pinch.setScaleFactor(1.5);
    pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    // Gestures carry global positions. The widget has to map them back to its own pixels for the
    // journal to read 30 20.
    pinch.setCenterPoint(widget->mapToGlobal(QPoint(30, 20)));
    QPanGesture pan;
    pan.setLastOffset(QPointF(0, 0));
    // The fractions show that the movement is rounded to the nearest pixel and not cut off: 12.4
    // becomes 12 and -6.6 becomes -7, where cutting off would give -6.
    pan.setOffset(QPointF(12.4, -6.6));
    pan.setHotSpot(widget->mapToGlobal(QPoint(10, 5)));
    const QStringList expected[] = {{"pinchZoom 30 20 1.5"}, {"gesturePan 10 5 12 -7"}};
    int i = 0;
    for (QGesture *gesture : {static_cast<QGesture *>(&pinch), static_cast<QGesture *>(&pan)}) {
        QGestureEvent event(QList<QGesture *>{gesture});
        journal.clear();
        QApplication::sendEvent(widget, &event);
        EXPECT_EQ(journal.filter(QRegExp("^(stepZoom|setZoomMode|stepMove|pinchZoom|gesturePan)")), expected[i++])
            << "the view's own handling, not the keys' steps";
    }
}

TEST_F(HViewWidgetWindowTest, onlyReleasingAnArrowKeyForRealEndsTheAcceleration)
{
    ASSERT_FALSE(manager().addCursor(selectableKind, -1).isEmpty());
    struct Case
    {
        Qt::Key key;
        bool autoRepeat;
        bool resets;
    };
    // While a key is held, the keyboard may send releases marked as auto-repeat between the
    // repeated presses. Those must not end the acceleration, and neither must the release of a key
    // that is not an arrow.
    const Case cases[] = {
        {Qt::Key_Right, true, false}, {Qt::Key_Right, false, true}, {Qt::Key_Left, false, true},
        {Qt::Key_Up, false, true},    {Qt::Key_Down, false, true},  {Qt::Key_Down, true, false},
        {Qt::Key_X, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("key %1, auto-repeat %2").arg(c.key, 0, 16).arg(c.autoRepeat).toStdString());
        manager().resetSelection();
        // keyPress sends no release, so three in a row look to the widget like an arrow key being
        // held.
        for (int i = 0; i < 3; ++i)
            QTest::keyPress(widget, Qt::Key_Right, Qt::NoModifier);
        const double held = manager().nudgeFactor();
        ASSERT_GT(held, 1.0) << "a held arrow key speeds up";
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, QString(), c.autoRepeat);
        QApplication::sendEvent(widget, &release);
        // Comparing doubles exactly is right here: a factor that was left alone is the very value
        // read before, and a reset one is exactly 1.
        EXPECT_EQ(manager().nudgeFactor(), c.resets ? 1.0 : held);
        // The release is left unaccepted even when it has ended the acceleration.
        EXPECT_FALSE(release.isAccepted());
    }
}

TEST_F(HViewWidgetWindowTest, aKeyPressDuringAnotherIsDropped)
{
    int nested = 0;
    recordingView->duringStep = [&] {
        // Only the first step sends a nested key. Without the counter a widget that took the
        // nested press would recurse without end, and the second part of the test would nest
        // again.
        if (nested++ == 0)
            QTest::keyClick(widget, Qt::Key_Up);
    };
    QTest::keyClick(widget, Qt::Key_Left);
    // Had the nested Up been taken, "stepMove -1 2" would follow here.
    EXPECT_EQ(journal.filter(QStringLiteral("stepMove")), QStringList{QStringLiteral("stepMove -1 1")});

    journal.clear();
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(journal.filter(QStringLiteral("stepMove")), QStringList{QStringLiteral("stepMove 1 2")})
        << "the next press after the first has ended is taken";
}

TEST_F(HViewWidgetWindowTest, mouseEventsReachTheViewAndOnlyADragRepaints)
{
    // Before the first rendering nothing is painted at all, so without this the check that
    // hovering repaints nothing would prove nothing.
    ASSERT_TRUE(renderFirstFrame());
    settle();
    // Moves are sent as events: QTest moves the X pointer, which the windows
    // of tests running beside this one may take.
    QMouseEvent hover(QEvent::MouseMove, QPoint(10, 12), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &hover);
    EXPECT_TRUE(hover.isAccepted());
    // A repaint is only queued, so the event loop runs for a while to let an unwanted one show
    // itself.
    QTest::qWait(50);
    EXPECT_TRUE(journalHas(QStringLiteral("moved 10 12 button 0 buttons 0 own widget 1")))
        << qPrintable(journal.join('\n'));
    EXPECT_FALSE(journalHas(QStringLiteral("paint"))) << "hovering repaints nothing";

    journal.clear();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_EQ(view->interactionMode(), HView::viewDrag);
    // As Qt defines it, a move has no button of its own and lists the held ones in buttons, so the
    // entry reads "button 0 buttons 1".
    QMouseEvent drag(QEvent::MouseMove, QPoint(25, 16), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drag);
    EXPECT_TRUE(drag.isAccepted());
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(25, 16));
    EXPECT_EQ(view->interactionMode(), HView::idle);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    ASSERT_TRUE(waitUntil([&] { return journalHas(QStringLiteral("paint")); }, 2000)) << "a drag repaints";
    EXPECT_EQ(journal.filter(QStringLiteral("own widget")),
              (QStringList{QStringLiteral("pressed 20 15 button 1 buttons 1 own widget 1"),
                           QStringLiteral("moved 25 16 button 0 buttons 1 own widget 1"),
                           QStringLiteral("released 25 16 button 1 buttons 0 own widget 1"),
                           QStringLiteral("doubleClicked 30 20 button 1 buttons 1 own widget 1")}));
    EXPECT_EQ(leftToFrame.mousePresses, 0);

    // From here on the widget has no view, so it must ignore the input and leave it to its parent.
    widget->setView(nullptr);
    journal.clear();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(leftToFrame.mousePresses, 1) << "without a view the press is the frame's";
    QTest::keyClick(widget, Qt::Key_Left);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(leftToFrame.keys, QList<int>{Qt::Key_Left}) << "and so are the keys";
}

TEST_F(HViewWidgetWindowTest, focusByClickOrByTheFrameRepaintsTheFrameAndOtherFocusDoesNot)
{
    struct Case
    {
        Qt::FocusReason reason;
        bool repaints;
    };
    const Case cases[] = {
        {Qt::MouseFocusReason, true},    {ViewFrameInterface::relayFocusReason, true}, {Qt::TabFocusReason, false},
        {Qt::BacktabFocusReason, false}, {Qt::ActiveWindowFocusReason, false},         {Qt::OtherFocusReason, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.reason));
        frame->repaints = 0;
        // Sent as a bare event, so the reason is exactly the one in the case and neither the
        // window system nor the real focus has a say.
        QFocusEvent focusIn(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(widget, &focusIn);
        EXPECT_EQ(frame->repaints, c.repaints ? 1 : 0);
        // Events start out accepted, so a false here means that the widget has ignored the event
        // explicitly.
        EXPECT_EQ(focusIn.isAccepted(), c.repaints);
    }
}

TEST_F(HViewWidgetWindowTest, losingTheFocusRepaintsTheFrameUnlessTheFramesParentTakesIt)
{
    window.setFocusPolicy(Qt::StrongFocus);
    QLineEdit elsewhere(&window);
    elsewhere.setGeometry(0, 0, 10, 10);
    elsewhere.lower();
    elsewhere.show();
    struct Case
    {
        QWidget *takesFocus;
        bool repaints;
    };
    const Case cases[] = {{&elsewhere, true}, {&window, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.takesFocus->metaObject()->className());
        // The windows of tests running beside this one may have taken the
        // X focus meanwhile.
        QApplication::setActiveWindow(&window);
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        // Reset only after the widget has the focus, because gaining it by the mouse reason
        // repaints the frame as well and would be counted.
        frame->repaints = 0;
        c.takesFocus->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.takesFocus->hasFocus());
        EXPECT_EQ(frame->repaints, c.repaints ? 1 : 0);
    }
}

TEST_F(HViewWidgetWindowTest, nothingIsPaintedUntilTheViewsFirstRenderingHasEnded)
{
    // repaint() paints before it returns, so the message falls within the call whose log is
    // collected.
    const std::string text = loggedText(3, [&] { widget->repaint(); });
    EXPECT_NE(text.find("is not painted"), std::string::npos) << text;
    EXPECT_FALSE(journalHas(QStringLiteral("paint")));

    ASSERT_TRUE(renderFirstFrame());
    const std::string after = loggedText(3, [&] { widget->repaint(); });
    EXPECT_EQ(after.find("is not painted"), std::string::npos) << after;
    EXPECT_TRUE(journalHas(QStringLiteral("paint")));
}

TEST_F(HViewWidgetWindowTest, theWidgetShowsTheCanvasPixelForPixelAlsoMirrored)
{
    ASSERT_TRUE(renderFirstFrame());
    for (int layoutMode : {0, 1}) {
        SCOPED_TRACE(layoutMode);
        view->geometry().layoutMode = layoutMode;
        journal.clear();
        // Asking for the current size would send no event, so the widget goes to 59 columns and
        // back to 60. Both steps are then expected in the journal, and the canvas ends up at full
        // size.
        widget->resize(width - 1, height);
        widget->resize(width, height);
        EXPECT_EQ(journal.filter(QStringLiteral("resize")),
                  (QStringList{QStringLiteral("resize %1 %2 lock 1 own widget 1").arg(width - 1).arg(height),
                               QStringLiteral("resize %1 %2 lock 1 own widget 1").arg(width).arg(height)}))
            << "each resize reaches the view under the view lock";
        DrawingCanvas *canvas = view->geometry().canvas;
        ASSERT_NE(canvas, nullptr);
        QImage content;
        {
            // The canvas is itself the lock. It is held while the test draws, and the copy taken
            // under it lets the comparison run after it has been released.
            std::lock_guard<DrawingCanvas> lock(*canvas);
            QImage *image = canvas->image();
            ASSERT_EQ(image->size(), QSize(width, height));
            for (int y = 0; y < height; ++y) {
                // Red tells the column and green the row, so a picture that is shifted or mirrored
                // wrongly cannot match. The largest values, 4 * 59 = 236 and 6 * 39 = 234, still
                // fit a colour byte; blue is wrapped to fit.
                for (int x = 0; x < width; ++x)
                    image->setPixel(x, y, qRgb(4 * x, 6 * y, (x * y) % 256));
            }
            content = image->copy();
        }
        widget->repaint();
        const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The mode is part of the name, so the second picture does not replace the first.
        Screenshots::keep(picture, Screenshots::currentTestName() + QStringLiteral("-mode%1").arg(layoutMode));
        // Holds at one device pixel per widget pixel; a scaled display would make the grabbed
        // picture larger.
        ASSERT_EQ(picture.size(), QSize(width, height));
        // Differences are counted and checked once, so a wrong picture gives one failure with a
        // number instead of up to 2400.
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // In the mirrored layout column 0 of the widget shows column 59 of the canvas and
                // column 59 shows column 0; otherwise the columns agree.
                const int sourceX = layoutMode == HorizontalMirroredLayout ? width - 1 - x : x;
                if (picture.pixel(x, y) != content.pixel(sourceX, y))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(HViewWidgetWindowTest, theFrameKeepsTheNumberAndTheBusyMark)
{
    EXPECT_EQ(widget->frame(), frame.get());
    EXPECT_EQ(widget->frameNumber(), 7);
    EXPECT_FALSE(widget->isBusy());
    widget->setBusy();
    EXPECT_TRUE(frame->busy);
    EXPECT_TRUE(widget->isBusy());

    // A widget outside a frame has no number and counts as busy.
    HViewWidget alone(&window);
    // Its parent is a plain window that does not implement the frame interface, so the widget
    // finds no frame.
    EXPECT_EQ(alone.frame(), nullptr);
    EXPECT_EQ(alone.frameNumber(), HViewWidget::noFrameNumber);
    alone.setBusy();
    EXPECT_TRUE(alone.isBusy());
    // Nothing here sets the name, so the widget must give it to itself.
    EXPECT_EQ(alone.objectName(), QStringLiteral("viewWidget"));
}

} // namespace
