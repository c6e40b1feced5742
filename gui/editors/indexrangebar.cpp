/*
 * Shows a range of samples as a window on a bar and lets the mouse drag either edge or the whole
 * window. The range in samples is the state that counts; the window rectangle is derived from it,
 * in coordinates of the contents area inside the frame. Press picks the drag mode, move turns
 * pixels into samples, and release ends the drag. rangeChanged is emitted by mouse actions only,
 * so setCount and setRange can be called without an echo.
 */
#include "gui/editors/indexrangebar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The bar's height, the reach of a grab beyond and within each edge, and
// the grip lines drawn at each edge.
constexpr int kBarHeight = 16;
constexpr int kEdgeReach = 7;
constexpr int kOuterRightReach = 8;
constexpr int kInnerLeftReach = 8;
constexpr int kGripLines = 4;
constexpr int kGripSpacing = 2;

bool dragsWith(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

} // namespace

IndexRangeBar::IndexRangeBar(QWidget *parent)
    : QFrame(parent)
    , m_windowRect(QPoint(10, 0), QPoint(39, kBarHeight - 1))
{
    setObjectName(QStringLiteral("indexRangeBar"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedHeight(kBarHeight);
    setMouseTracking(true);
    setCount(100);
}

IndexRangeBar::~IndexRangeBar() = default;

int IndexRangeBar::contentsWidth() const
{
    return contentsRect().width();
}

void IndexRangeBar::setCount(int count)
{
    count = std::max(count, 0);
    if (count == m_count)
        return;
    m_count = count;
    // Fits the old range to the new count. With 40 to 90 of 100, a count of 60 leaves 40 to 60,
    // and raising the count again does not bring 90 back.
    setRange(m_first, m_last);
}

void IndexRangeBar::setRange(int first, int last)
{
    // The first is limited before the last, which uses it as its lower bound: 80 and 20 of 100
    // become the empty range 80 to 80.
    m_first = std::clamp(first, 0, m_count);
    m_last = std::clamp(last, m_first, m_count);
    updateWindowRect();
}

void IndexRangeBar::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

// Without samples there is nothing to map: the window is left empty, and
// nothing is drawn or grabbed.
void IndexRangeBar::updateWindowRect()
{
    if (m_count > 0) {
        const double w = contentsWidth();
        // With 200 pixels for 50 samples, the range 10 to 30 gives a window 80 wide starting at
        // 40.
        const int width = qRound(w * (m_last - m_first) / m_count);
        const int left = qRound(w * m_first / m_count);
        m_windowRect = QRect(left, m_windowRect.top(), width, m_windowRect.height());
    } else {
        m_windowRect = QRect(0, m_windowRect.top(), 0, m_windowRect.height());
    }
    update();
}

void IndexRangeBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const QRect contents = contentsRect();
    m_windowRect.setTop(0);
    m_windowRect.setBottom(contents.bottom() - contents.top());
    // The range stays the same, but its pixels have to be computed anew for the new width.
    setRange(m_first, m_last);
}

void IndexRangeBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasWindow())
        return;
    QPainter painter(this);
    // The window rectangle counts from the contents area, so the painter is moved past the frame;
    // contentsX does the same for the mouse.
    painter.translate(contentsRect().topLeft());
    painter.fillRect(m_windowRect, m_highlighted ? palette().color(QPalette::Highlight) : QColor(Qt::gray));
    painter.setPen(Qt::black);
    for (int line = 0; line < kGripLines; ++line) {
        const int offset = line * kGripSpacing;
        painter.drawLine(m_windowRect.left() + offset, m_windowRect.top(), m_windowRect.left() + offset,
                         m_windowRect.bottom());
        painter.drawLine(m_windowRect.right() - offset, m_windowRect.top(), m_windowRect.right() - offset,
                         m_windowRect.bottom());
    }
}

int IndexRangeBar::contentsX(const QMouseEvent &event) const
{
    return event.pos().x() - contentsRect().left();
}

IndexRangeBar::DragMode IndexRangeBar::modeAt(const QPoint &point) const
{
    if (!hasWindow() || point.y() < m_windowRect.top() || point.y() > m_windowRect.bottom())
        return NoDrag;
    const int x = point.x();
    const int left = m_windowRect.left();
    const int right = m_windowRect.right();
    // For a window from x 40 to 119, 33 to 47 grabs the first edge, 113 to 126 the last and 49 to
    // 111 the whole; 48 and 112 grab nothing. The first edge is tested first, so it wins where the
    // reaches of a narrow window overlap.
    if (std::abs(x - left) <= kEdgeReach)
        return MoveFirst;
    if (x > right - kEdgeReach && x < right + kOuterRightReach)
        return MoveLast;
    if (x > left + kInnerLeftReach && x < right - kEdgeReach)
        return MoveWindow;
    return NoDrag;
}

void IndexRangeBar::mousePressEvent(QMouseEvent *event)
{
    if (!dragsWith(event->button())) {
        event->ignore();
        return;
    }
    // A press on the frame counts as one at the nearest contents pixel.
    const int x = std::clamp(contentsX(*event), 0, contentsWidth());
    m_lastX = x;
    m_dragMode = modeAt(QPoint(x, event->pos().y() - contentsRect().top()));
    event->accept();
}

void IndexRangeBar::mouseMoveEvent(QMouseEvent *event)
{
    // Not limited to the bar: a drag may leave it, and the sample limits below stop the range.
    const int x = contentsX(*event);
    if (m_dragMode == NoDrag) {
        switch (modeAt(QPoint(x, event->pos().y() - contentsRect().top()))) {
        case MoveFirst:
        case MoveLast:
            setCursor(Qt::SizeHorCursor);
            break;
        case MoveWindow:
            setCursor(Qt::SizeAllCursor);
            break;
        case NoDrag:
            setCursor(Qt::ArrowCursor);
            break;
        }
        return;
    }
    const int w = contentsWidth();
    if (w <= 0 || !hasWindow())
        return;
    // Pixels that make no whole sample wait for the next move.
    const int step = qRound(double(x - m_lastX) / w * m_count);
    // At 200 pixels for 50 samples, one pixel is a quarter sample and rounds to 0, while two
    // pixels make a half and round to 1. The reference x stays put, so small moves add up.
    if (step == 0)
        return;
    int first = m_first;
    int last = m_last;
    switch (m_dragMode) {
    case MoveWindow: {
        // Stopped at either end, the window keeps its size.
        const int shift = std::clamp(step, -m_first, m_count - m_last);
        // For 10 to 30 of 50 the shift lies between -10 and 20.
        first += shift;
        last += shift;
        break;
    }
    case MoveFirst:
        // The edges may meet but not cross, so a drag can end in an empty range.
        first = std::clamp(first + step, 0, m_last);
        break;
    case MoveLast:
        last = std::clamp(last + step, m_first, m_count);
        break;
    case NoDrag:
        break;
    }
    // At a limit the reference x is kept as well, so the edge moves back only once the pointer has
    // returned past the last accepted position.
    if (first == m_first && last == m_last)
        return;
    m_lastX = x;
    setRange(first, last);
    emit rangeChanged(m_first, m_last);
}

void IndexRangeBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragsWith(event->button())) {
        event->ignore();
        return;
    }
    m_dragMode = NoDrag;
    setCursor(Qt::ArrowCursor);
    // Sent even when nothing moved, so a listener that waits for the end of a drag gets the final
    // range.
    if (hasWindow())
        emit rangeChanged(m_first, m_last);
}
