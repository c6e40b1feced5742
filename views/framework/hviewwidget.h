#pragma once

#include <QPointer>
#include <QWidget> // base class

class HView;
class QGestureEvent;
class QPanGesture;
class QPinchGesture;
class ViewFrameInterface;

// The widget that shows one 2-D view inside its frame and turns keys, mouse,
// focus, paint and resize events into operations of the view. It holds no
// picture: painting asks the view to paint onto it, and a resize hands the
// view its new size under the view lock. The frame is the widget's parent,
// when the parent implements ViewFrameInterface; the frame sets the view and
// clears it before it deletes the view, and every handler checks it. GUI
// thread only.
class HViewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int noFrameNumber = -1;

    explicit HViewWidget(QWidget *parent = nullptr);
    ~HViewWidget() override;

    void setView(HView *view);
    HView *view() const;
    ViewFrameInterface *frame() const { return m_ptrFrame; }

    // The frame's busy mark: set once the view shuts down. A widget without a
    // frame counts as busy.
    void setBusy();
    bool isBusy() const;
    // The hosting frame's number; noFrameNumber without a frame.
    int frameNumber() const;

    // Tells the view that it is shown or hidden.
    void setVisible(bool visible) override;

protected:
    // A gesture event goes to gestureEvent, every other event to QWidget.
    bool event(QEvent *event) override;
    // Hands a pinch and a pan on; true.
    virtual bool gestureEvent(QGestureEvent *event);
    // A pinch goes to the view at its centre; one the view leaves zooms as
    // the Control zoom keys do: one step in while it spreads, one out while
    // it closes.
    virtual void pinchTriggered(QPinchGesture *gesture);
    // A pan goes to the view at its hot spot; one the view leaves steps the
    // view as the arrow keys do, a step per stepPixels.
    virtual void panTriggered(QPanGesture *gesture);
    static constexpr int stepPixels = 5;

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // Handed on to the view as they come.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The zoom keys with Control: zoom mode is on for the step only.
    bool applyControlZoomKey(QKeyEvent *event);
    // One zoom step with the zoom mode on, as it was before afterwards.
    void zoomStepInZoomMode(int step);
    // The keys that the view takes; false when the key is not one of them.
    bool applyViewKey(QKeyEvent *event);
    // The keys that act on the view's cursors.
    void applyCursorKey(QKeyEvent *event);

    // The view is a QObject of its own: a view deleted without the frame
    // clearing it first is not reached.
    QPointer<HView> m_ptrView;
    bool m_inKeyPress = false;
    ViewFrameInterface *const m_ptrFrame;
};
