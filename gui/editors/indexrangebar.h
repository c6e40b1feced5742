#pragma once

#include <QFrame> // base class
#include <QRect>  // the window's rectangle is held by value

// A thin bar that shows a window [first, last] of a count of samples as a
// rectangle across its width, and lets the user move the window, or either
// of its edges, by dragging with the left or middle button. Every drag step
// and every release announce the window through rangeChanged. A bar with no
// samples shows no window and announces nothing.
class IndexRangeBar : public QFrame
{
    Q_OBJECT

public:
    // What a press in the bar grabs.
    enum DragMode {
        NoDrag = 0,
        MoveWindow = 1,
        MoveFirst = 2,
        MoveLast = 3
    };

    explicit IndexRangeBar(QWidget *parent = nullptr);
    ~IndexRangeBar() override;

    int count() const { return m_count; }
    int first() const { return m_first; }
    int last() const { return m_last; }
    // The window in pixels of the contents rectangle (its top left is 0, 0);
    // empty while the bar has no samples.
    QRect windowRect() const { return m_windowRect; }
    DragMode dragMode() const { return m_dragMode; }
    bool isHighlighted() const { return m_highlighted; }
    // Whether the bar shows a window: it has samples to map one onto.
    bool hasWindow() const { return m_count > 0; }

    // The width of the contents in pixels, onto which the count is mapped.
    int contentsWidth() const;

    // A negative count counts as none. The window is kept inside the count.
    void setCount(int count);
    // Kept within 0 <= first <= last <= count.
    void setRange(int first, int last);
    void setHighlighted(bool highlighted);

signals:
    void rangeChanged(int first, int last);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The x of the event in contents pixels.
    int contentsX(const QMouseEvent &event) const;
    // What a press at the contents point would grab.
    DragMode modeAt(const QPoint &point) const;
    void updateWindowRect();

    int m_count = 0;
    int m_first = 10;
    int m_last = 30;
    QRect m_windowRect;
    DragMode m_dragMode = NoDrag;
    bool m_highlighted = false;
    int m_lastX = 0;
};
