/*
 * Turns the Qt events of one view pane into calls on its HView, and paints the pane through that
 * view. The view is held by a pointer that may be null, so the handlers test it before use, while
 * the frame is looked up once, from the parent, at construction. A key goes through up to three
 * handlers in turn: zooming with Control, then the view's own keys, then the cursor keys. Sizes
 * reach the view in resizeEvent, and paintEvent catches up on one that was put off before it
 * draws, both under the view lock.
 */
#include "views/framework/hviewwidget.h"

#include "views/cursors/hviewcursor.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewframeinterface.h"

#include "support/logging.h"
#include "support/productprofile.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace {

// The arguments of HView::stepMove.
enum StepDirection : int {
    horizontalStep = 1,
    verticalStep = 2
};
enum Step : int {
    backward = -1,
    forward = 1
};
// The arguments of HView::stepZoom and HView::confirmKey.
enum ZoomStep : int {
    // HView::stepZoom zooms in for exactly 1 and out for anything else, so zoomIn has to keep this
    // value.
    zoomOut = 0,
    zoomIn = 1
};
enum ConfirmKey : int {
    returnKey = 0,
    enterKey = 1
};

bool isZoomInKey(int key)
{
    // Plus and equals share a key on many keyboards, as do minus and underscore, so zooming works
    // with or without Shift.
    return key == Qt::Key_Equal || key == Qt::Key_Plus;
}

bool isZoomOutKey(int key)
{
    return key == Qt::Key_Minus || key == Qt::Key_Underscore;
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

// The cast gives null when the parent is not a frame. The widget still works then, but reports
// itself busy and has no frame number.
HViewWidget::HViewWidget(QWidget *parent)
    : QWidget(parent)
    , m_ptrFrame(dynamic_cast<ViewFrameInterface *>(parent))
{
    setObjectName(QStringLiteral("viewWidget"));
    // Qt sends gesture events only for the types grabbed here; without these two calls
    // gestureEvent would never run.
    grabGesture(Qt::PinchGesture);
    grabGesture(Qt::PanGesture);
    // Moves reach the view's cursors without a pressed button, for hovering.
    setMouseTracking(true);
    // A plain widget takes no focus. This lets it in by click and by Tab, so that key presses
    // arrive here.
    setFocusPolicy(Qt::StrongFocus);
    // The view paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);
}

HViewWidget::~HViewWidget() = default;

void HViewWidget::setBusy()
{
    if (m_ptrFrame)
        m_ptrFrame->markBusy();
}

bool HViewWidget::isBusy() const
{
    // Without a frame the answer is busy, since there is nothing that could say otherwise.
    return !m_ptrFrame || m_ptrFrame->isMarkedBusy();
}

int HViewWidget::frameNumber() const
{
    return m_ptrFrame ? m_ptrFrame->frameNumber() : noFrameNumber;
}

void HViewWidget::keyPressEvent(QKeyEvent *event)
{
    // A nested event loop of a key's action may deliver the next press.
    if (m_inKeyPress)
        return;
    // Resets the flag on every way out, an exception included; a flag left set would block all
    // later keys.
    QScopedValueRollback<bool> inKeyPress(m_inKeyPress, true);
    // The event starts as ignored and a handler accepts it only if it used the key, so unused keys
    // travel on to the parent widget.
    event->ignore();
    if (m_ptrView && !applyControlZoomKey(event) && !applyViewKey(event)) {
        // Any key the first two handlers leave alone ends zoom mode, even if it then turns out not
        // to be a cursor key.
        m_ptrView->setZoomMode(false);
        applyCursorKey(event);
    }
    update();
}

bool HViewWidget::applyControlZoomKey(QKeyEvent *event)
{
    const int key = event->key();
    if (!(event->modifiers() & Qt::ControlModifier) || !(isZoomInKey(key) || isZoomOutKey(key)))
        return false;
    zoomStepInZoomMode(isZoomInKey(key) ? zoomIn : zoomOut);
    event->accept();
    return true;
}

// Outside zoom mode HView::stepZoom would act on the selected cursor, so the mode is switched on
// for just this step and off again. A view that cannot zoom ignores the switch, and there the step
// does reach the cursor.
void HViewWidget::zoomStepInZoomMode(int step)
{
    if (m_ptrView->zoomMode()) {
        m_ptrView->stepZoom(step);
        return;
    }
    m_ptrView->setZoomMode(true);
    m_ptrView->stepZoom(step);
    m_ptrView->setZoomMode(false);
}

bool HViewWidget::event(QEvent *event)
{
    // QWidget has no handler of its own for gestures, so they are picked out here.
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent *>(event));
    return QWidget::event(event);
}

bool HViewWidget::gestureEvent(QGestureEvent *event)
{
    // One event can carry both gestures, so each is looked for by itself. Returning true consumes
    // the event even when neither is found.
    if (auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture)))
        pinchTriggered(pinch);
    if (auto *pan = static_cast<QPanGesture *>(event->gesture(Qt::PanGesture)))
        panTriggered(pan);
    return true;
}

void HViewWidget::pinchTriggered(QPinchGesture *gesture)
{
    const qreal factor = gesture->scaleFactor();
    if (!m_ptrView || !(gesture->changeFlags() & QPinchGesture::ScaleFactorChanged) || factor == 1.0)
        return;
    // The view may zoom by the exact factor around the fingers. If it declines, the pinch becomes
    // one fixed step whose direction follows the factor: 1.05 zooms in, 0.95 out. A factor of 1
    // has already returned above.
    if (!m_ptrView->pinchZoom(mapFromGlobal(gesture->centerPoint().toPoint()), factor))
        zoomStepInZoomMode(factor > 1.0 ? zoomIn : zoomOut);
    update();
}

void HViewWidget::panTriggered(QPanGesture *gesture)
{
    if (!m_ptrView)
        return;
    // The view gets the first chance to pan by the exact distance; only when it declines is the
    // movement cut into steps.
    if (m_ptrView->gesturePan(mapFromGlobal(gesture->hotSpot().toPoint()), gesture->delta().toPoint())) {
        update();
        return;
    }
    // Rounds to whole steps: a movement of 2.6 times stepPixels gives 3 steps, one of 0.4 times
    // gives none. Steps across and down are sent separately, since stepMove takes one direction at
    // a time.
    const QPoint steps = (gesture->delta() / stepPixels).toPoint();
    if (steps.x() != 0)
        m_ptrView->stepMove(steps.x(), horizontalStep);
    if (steps.y() != 0)
        m_ptrView->stepMove(steps.y(), verticalStep);
    update();
}

// True means the key was used and the event accepted. False leaves the event as it was and sends
// the key on to applyCursorKey, after zoom mode has ended.
bool HViewWidget::applyViewKey(QKeyEvent *event)
{
    // The keypad's arrows (8 and 2 without NumLock) are zoom keys.
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (keypad)
            m_ptrView->stepZoom(key == Qt::Key_Down ? zoomIn : zoomOut);
        else
            m_ptrView->stepMove(key == Qt::Key_Up ? backward : forward, verticalStep);
        break;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        m_ptrView->stepZoom(isZoomInKey(key) ? zoomIn : zoomOut);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_ptrView->confirmKey(key == Qt::Key_Return ? returnKey : enterKey);
        break;
    case Qt::Key_Z:
    case Qt::Key_F17:
        // The handheld family keeps these keys for itself.
        if (isProductOfFamily())
            return false;
        // The first press toggles zoom mode, and each repeat of a held key runs the repeat action
        // and ends the mode. Starting from off, a press turns it on and the first repeat turns it
        // off again.
        if (event->isAutoRepeat()) {
            m_ptrView->keyRepeatAction();
            m_ptrView->setZoomMode(false);
        } else {
            m_ptrView->setZoomMode(!m_ptrView->zoomMode());
        }
        break;
    case Qt::Key_Right:
        m_ptrView->stepMove(forward, horizontalStep);
        break;
    case Qt::Key_Left:
        m_ptrView->stepMove(backward, horizontalStep);
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

// The caller has already made sure there is a view. Apart from Delete, a key is accepted only if
// there was a cursor to act on, so with none it goes on to the parent.
void HViewWidget::applyCursorKey(QKeyEvent *event)
{
    HViewCursorManager &cursors = m_ptrView->cursorManager();
    switch (event->key()) {
    case Qt::Key_Delete:
        // Accepted also when no cursor is selected. The curve cursors lose
        // their selected node instead.
        cursors.deleteSelectedCursor();
        event->accept();
        break;
    case Qt::Key_Insert:
        if (HViewCursor *cursor = cursors.selectedCursor()) {
            cursor->addPointFromGate();
            m_ptrView->redraw();
            event->accept();
        }
        break;
    case Qt::Key_C:
    case Qt::Key_PageDown:
    case Qt::Key_F12:
        if (cursors.count() > 0) {
            cursors.selectNextCursor();
            event->accept();
        }
        break;
    case Qt::Key_PageUp:
        if (cursors.count() > 0) {
            cursors.selectPreviousCursor();
            event->accept();
        }
        break;
    default:
        break;
    }
}

void HViewWidget::keyReleaseEvent(QKeyEvent *event)
{
    // A held arrow key keeps its acceleration until it is let go for real.
    if (m_ptrView && isArrowKey(event->key()) && !event->isAutoRepeat())
        m_ptrView->cursorManager().resetSelection();
    event->ignore();
}

void HViewWidget::mousePressEvent(QMouseEvent *event)
{
    // Without a view the press is passed on to the parent widget, unlike moves and releases, which
    // are accepted in any case.
    if (!m_ptrView) {
        event->ignore();
        return;
    }
    m_ptrView->setZoomMode(false);
    m_ptrView->mousePressed(this, event);
}

void HViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_ptrView)
        m_ptrView->mouseMoved(this, event);
    // Hovering repaints nothing; a drag does.
    if (event->buttons() != Qt::NoButton)
        update();
    event->accept();
}

void HViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_ptrView) {
        m_ptrView->setZoomMode(false);
        m_ptrView->mouseReleased(this, event);
    }
    event->accept();
}

void HViewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_ptrView)
        m_ptrView->mouseDoubleClicked(this, event);
}

void HViewWidget::wheelEvent(QWheelEvent *event)
{
    if (m_ptrView) {
        // Zoom mode ends before the wheel reaches the view, so a turn of the wheel never leaves
        // the mode switched on.
        m_ptrView->setZoomMode(false);
        m_ptrView->wheelZoom(this, event);
    }
    event->accept();
}

void HViewWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The view sees the event first; ignoring it comes last, so nothing the view does to the event
    // can keep it from the container.
    if (m_ptrView)
        m_ptrView->forwardedWidgetEvent(this, event);
    // The frame's container opens the view's menu: the event goes on to it.
    event->ignore();
}

void HViewWidget::enterEvent(QEvent *event)
{
    if (m_ptrView)
        m_ptrView->forwardedEventA(event);
}

void HViewWidget::leaveEvent(QEvent *event)
{
    if (!m_ptrView)
        return;
    // The crosshair follows the mouse only while it is over the view.
    m_ptrView->hideKind16Cursor();
    m_ptrView->forwardedEventB(event);
}

void HViewWidget::setVisible(bool visible)
{
    // The widget changes first, so the view's shown and hidden run when Qt already has the new
    // state.
    QWidget::setVisible(visible);
    if (!m_ptrView)
        return;
    if (visible)
        m_ptrView->shown();
    else
        m_ptrView->hidden();
}

void HViewWidget::focusInEvent(QFocusEvent *event)
{
    if (!m_ptrFrame)
        return;
    // Only a click or the frame's relayed focus redraws the frame; focus gained by Tab, for
    // instance, is ignored.
    if (event->reason() == Qt::MouseFocusReason || event->reason() == ViewFrameInterface::relayFocusReason) {
        m_ptrFrame->repaintFrame();
        update();
    } else {
        event->ignore();
    }
}

void HViewWidget::focusOutEvent(QFocusEvent *)
{
    if (!m_ptrFrame)
        return;
    // The focus went to the frame's own parent, which hands it back.
    QWidget *frameParent = parentWidget()->parentWidget();
    if (frameParent && QApplication::focusWidget() == frameParent)
        return;
    m_ptrFrame->repaintFrame();
    if (m_ptrView)
        m_ptrView->focusLost();
}

void HViewWidget::paintEvent(QPaintEvent *event)
{
    event->accept();
    if (!m_ptrView)
        return;
    // Held until the end of the paint. HView::resize and HView::paint take the same lock again
    // inside it, so it has to allow nesting within one thread.
    HViewLock lock(m_ptrView.data());
    // A size that came while the widget took no updates (its window lays
    // several panes out at once with updates off) takes effect before the
    // first paint with updates: the picture is drawn for the widget's size.
    if (updatesEnabled())
        m_ptrView->reapplyResize();
    // The flag is read under the view lock and after the size was brought up to date, so a pending
    // size is applied even when this paint is then turned away.
    if (m_ptrView->renderState()->renderBusy || !updatesEnabled()) {
        logWarning(QStringLiteral("View %1 of file %2 is not painted: it renders or takes no updates")
                       .arg(m_ptrView->viewKey(), m_ptrView->fileKey()));
        return;
    }
    // Opened only after reapplyResize, so the picture is drawn from the canvas at its final size.
    QPainter painter(this);
    m_ptrView->paint(&painter);
}

void HViewWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_ptrView)
        return;
    HView *view = m_ptrView.data();
    // Set before the wait for the view lock and cleared while the lock is still held, so the mark
    // covers the whole resize.
    view->setInResizeEvent(true);
    HViewLock lock(view);
    view->resize(event->size().width(), event->size().height(), this);
    view->setInResizeEvent(false);
}

void HViewWidget::setView(HView *view)
{
    // Sets only this side of the pair. HView::attachWidget sets the other, and neither calls the
    // other, so both have to be called to join a view and its widget.
    m_ptrView = view;
}

HView *HViewWidget::view() const
{
    return m_ptrView.data();
}
