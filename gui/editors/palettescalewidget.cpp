/*
 * Edits a palette as a list of (position, handle) pairs, where position runs from 0 to 1 along the
 * bar and the handle keeps the colour and the value. Values are derived from positions through the
 * minimum and maximum. Mouse input changes the list, then marks the cached gradient or ticks
 * dirty, and paintEvent rebuilds whichever is dirty. Edits by the user end in userChanged, while
 * setPoints and setSymmetric repaint without emitting changed. m_draggedPoint is an index into the
 * list, so sorting waits until a drag is over.
 */
#include "gui/editors/palettescalewidget.h"

#include "gui/editors/colorpointhandle.h"

#include <QColorDialog>
#include <QImage>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBarInset = 10;
constexpr int kBarMargin = 35;
// Counts the intervals; computeTicks makes one mark more, eleven in all.
constexpr int kTickCount = 10;
constexpr int kValueDecimals = 4;

} // namespace

PaletteScaleWidget::PaletteScaleWidget(QWidget *parent, double maximum, double minimum)
    : QWidget(parent)
    , m_colorDialog(new QColorDialog(this))
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    setMinimumSize(600, 110);
    setContentsMargins(0, 0, 0, 0);
    m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);
    // Emitting changed is therefore enough to repaint; code that does not emit it calls update()
    // itself.
    connect(this, &PaletteScaleWidget::changed, this, qOverload<>(&QWidget::update));
}

PaletteScaleWidget::~PaletteScaleWidget() = default;

QRect PaletteScaleWidget::barRect() const
{
    // QRect built from two corners includes both: a widget of 600 by 110 gives x 10 to 589 and y
    // 35 to 74, a bar of 580 by 40.
    const QRect r = rect();
    return QRect(QPoint(r.left() + kBarInset, r.top() + kBarMargin),
                 QPoint(r.right() - kBarInset, r.bottom() - kBarMargin));
}

QRect PaletteScaleWidget::handleRect(double position) const
{
    const QRect r = rect();
    // The width of a handle is taken off first, so that position 1 puts the handle flush with the
    // right edge instead of outside it.
    const int x = r.left() + int(position * (r.width() - ColorPointHandle::kWidth));
    return QRect(QPoint(x, r.top()), QPoint(x + ColorPointHandle::kWidth - 1, r.bottom() - kBarMargin));
}

// Turns a mouse x into a position, on the same travel as handleRect. The result is not clamped: an
// x less than kBarInset from the left edge is negative, which a drag reads as a removal.
double PaletteScaleWidget::positionAt(int x) const
{
    return double(x - rect().left() - kBarInset) / (rect().width() - ColorPointHandle::kWidth);
}

double PaletteScaleWidget::valueAt(double position) const
{
    // With a range of -100 to 100, position 0.75 gives 200 * 0.75 - 100 = 50.
    return (m_maximum - m_minimum) * position + m_minimum;
}

// Returns the first handle in list order that contains the point, or -1. With innerOnly the first
// and last entries are passed over; they are the ends of the scale only while the list is sorted.
int PaletteScaleWidget::handleAt(const QPoint &pos, bool innerOnly) const
{
    const int first = innerOnly ? 1 : 0;
    const int end = innerOnly ? m_points.size() - 1 : m_points.size();
    for (int i = first; i < end; ++i) {
        if (m_points.at(i).second->geometry().contains(pos))
            return i;
    }
    return -1;
}

void PaletteScaleWidget::setPoints(const QGradientStops &points, bool symmetric)
{
    if (points.size() < 2)
        return;
    const auto [low, high] =
        std::minmax_element(points.cbegin(), points.cend(),
                            [](const QGradientStop &a, const QGradientStop &b) { return a.first < b.first; });
    // The iterators point into the caller's stops, which stay untouched while m_points is rebuilt
    // below.
    const double span = high->first - low->first;
    // Equal positions give no scale to normalise by.
    if (!(span > 0.0) || !std::isfinite(span))
        return;
    for (const auto &point : qAsConst(m_points))
        delete point.second;
    m_points.clear();
    // An index kept from a drag would refer to the old list.
    m_draggedPoint = -1;
    // The limits come before the loop, which computes the values from them.
    m_minimum = symmetric ? -kLoadedMaximum : 0.0;
    m_maximum = kLoadedMaximum;
    for (const QGradientStop &stop : points) {
        // Stops at 0.2, 0.4 and 1.0 get positions 0, 0.25 and 1. In a symmetric scale their values
        // are -100, -50 and 100, in a one-sided one 0, 25 and 100.
        const double position = (stop.first - low->first) / span;
        const double value =
            symmetric ? (position - 0.5) * (m_maximum - m_minimum) : (m_maximum - m_minimum) * position;
        auto *handle = new ColorPointHandle(this, stop.second, value);
        m_points.append({position, handle});
    }
    sortPoints();
    placeHandles();
    for (const auto &point : qAsConst(m_points))
        point.second->showWithLabel();
    m_gradientDirty = true;
    m_ticksDirty = true;
    update();
    setModified(false);
}

void PaletteScaleWidget::setModified(bool modified)
{
    m_modified = modified;
    // Emitted on every call, even when the flag keeps its value.
    emit modifiedChanged();
}

// Converts between a one-sided scale, recognised by a minimum of exactly 0, and one mirrored about
// 0. Asking for the form already in place changes nothing.
void PaletteScaleWidget::setSymmetric(bool symmetric)
{
    if (symmetric) {
        if (m_minimum != 0.0)
            return;
        // Taken before the loop, because mirrored points are appended while it runs and must not
        // be mirrored again.
        const int count = m_points.size();
        for (int i = 0; i < count; ++i) {
            // The scale shrinks into the right half: a point at 0.4 goes to 0.7 and gets a twin at
            // 0.3. A point at 0 lands exactly on 0.5, the centre, and needs no twin. The twin's
            // value of 0.0 is replaced below.
            m_points[i].first = m_points[i].first / 2 + 0.5;
            if (m_points[i].first != 0.5)
                m_points.append(
                    {1.0 - m_points[i].first, new ColorPointHandle(this, m_points[i].second->color(), 0.0)});
        }
        m_minimum = -m_maximum;
    } else {
        if (m_minimum == 0.0)
            return;
        // Runs backwards, since removing an entry shifts those after it. Points on the centre stay
        // and become position 0.
        for (int i = m_points.size() - 1; i >= 0; --i) {
            if (m_points[i].first < 0.5)
                removePoint(i);
        }
        for (auto &point : m_points)
            point.first = 2 * (point.first - 0.5);
        m_minimum = 0.0;
    }
    // Needs the new limits and positions, both settled by now.
    for (auto &point : m_points) {
        point.second->setValue(valueAt(point.first));
        point.second->showWithLabel();
    }
    sortPoints();
    placeHandles();
    m_gradientDirty = true;
    m_ticksDirty = true;
    update();
}

// Sorts a copy, because m_points may be out of order while a point is dragged past a neighbour.
// Stops at equal positions keep their list order.
QGradientStops PaletteScaleWidget::colorTable() const
{
    QGradientStops stops;
    for (const auto &point : m_points)
        stops.append({point.first, point.second->color()});
    std::stable_sort(stops.begin(), stops.end(),
                     [](const QGradientStop &a, const QGradientStop &b) { return a.first < b.first; });
    return stops;
}

// Samples the palette at evenly spaced positions, entry 0 at position 0 and the last entry at 1.
// Positions outside the stops take the nearest end colour, and without points the table is black.
// Entries are opaque.
QVector<QRgb> PaletteScaleWidget::colorLookupTable() const
{
    const QGradientStops stops = colorTable();
    QVector<QRgb> table(kLookupEntries, qRgb(0, 0, 0));
    if (stops.isEmpty())
        return table;
    for (int i = 0; i < kLookupEntries; ++i) {
        const double position = double(i) / (kLookupEntries - 1);
        // Finds the first stop at or beyond the position. The stop before it then lies strictly
        // below, so the division further down cannot be by zero, even where stops share a
        // position.
        int upper = 0;
        while (upper < stops.size() && stops.at(upper).first < position)
            ++upper;
        if (upper == 0 || upper == stops.size()) {
            table[i] = stops.at(upper == 0 ? 0 : stops.size() - 1).second.rgb();
            continue;
        }
        const QGradientStop &a = stops.at(upper - 1);
        const QGradientStop &b = stops.at(upper);
        const double t = (position - a.first) / (b.first - a.first);
        // Between black at 0 and white at 1, entry 255 has t = 255 / 511, about 0.499, and each
        // channel becomes 127.
        const auto channel = [t](double from, double to) { return int(std::lround((from + (to - from) * t) * 255)); };
        table[i] = qRgb(channel(a.second.redF(), b.second.redF()), channel(a.second.greenF(), b.second.greenF()),
                        channel(a.second.blueF(), b.second.blueF()));
    }
    return table;
}

QColor PaletteScaleWidget::colorAt(double position) const
{
    // A width of at least 1 keeps the image from being null.
    const int w = std::max(1, width());
    QImage image(w, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QLinearGradient gradient(0, 0, w - kBarInset, 0);
    gradient.setStops(colorTable());
    // The temporary painter ends with this statement, so the drawing is finished before the pixel
    // is read.
    QPainter(&image).fillRect(image.rect(), gradient);
    // Position 1 would give column w, one past the image, hence the clamp.
    return image.pixelColor(std::clamp(int(w * position), 0, w - 1), 0);
}

void PaletteScaleWidget::setMinimum(double minimum)
{
    // Zero here also tells setSymmetric that the scale is one-sided.
    m_minimum = minimum;
    m_ticksDirty = true;
    update();
}

void PaletteScaleWidget::setMaximum(double maximum)
{
    m_maximum = maximum;
    m_ticksDirty = true;
    update();
}

void PaletteScaleWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void PaletteScaleWidget::setColorDialog(QColorDialog *dialog)
{
    // Handing in the current dialog again must not delete it.
    if (dialog == m_colorDialog)
        return;
    delete m_colorDialog;
    m_colorDialog = dialog;
}

void PaletteScaleWidget::setPointColor(int index, const QColor &color)
{
    // The index follows the list order, which sorting can change. A colour set here is not counted
    // as a user's edit.
    if (index < 0 || index >= m_points.size())
        return;
    m_points[index].second->setColor(color);
    invalidateGradient();
}

void PaletteScaleWidget::invalidateGradient()
{
    m_gradientDirty = true;
    update();
}

void PaletteScaleWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    if (m_gradientDirty) {
        m_gradient = QLinearGradient(0, 0, width() - kBarInset, 0);
        m_gradient.setStops(colorTable());
        m_gradientDirty = false;
    }
    const QRect bar = barRect();
    painter.fillRect(bar, m_gradient);
    painter.setPen(Qt::black);
    painter.drawRect(bar);
    if (m_ticksDirty) {
        computeTicks();
        m_ticksDirty = false;
    }
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    for (const Tick &tick : qAsConst(m_ticks)) {
        painter.fillRect(tick.mark, Qt::black);
        // textPosition is the top of the text, while drawText wants its baseline.
        painter.drawText(tick.textPosition + QPoint(0, metrics.ascent()), tick.label);
    }
    QWidget::paintEvent(event);
}

void PaletteScaleWidget::computeTicks()
{
    m_ticks.clear();
    // An empty range has no scale to mark.
    if (!(m_maximum > m_minimum))
        return;
    // The same font as in paintEvent; the labels are measured with it here and drawn with it
    // there.
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QRect bar = barRect();
    for (int i = 0; i <= kTickCount; ++i) {
        const double value = m_minimum + double(i) / kTickCount * (m_maximum - m_minimum);
        // For a bar from 10 to 589 and a range of 0 to 100, value 50 falls at 50 * 580 / 100 + 10
        // = 300.
        const int x =
            int((value - m_minimum) * ((bar.right() + 1) - bar.left()) / (m_maximum - m_minimum) + bar.left());
        Tick tick;
        // The bar's outline takes the row just below the bar, so the marks begin one row further
        // down.
        tick.mark = QRect(QPoint(x, bar.bottom() + 2), QPoint(x, bar.bottom() + 5));
        tick.label = QString::number(value, 'f', 0);
        // Centred under its mark, but never past the widget's edges.
        const int advance = metrics.horizontalAdvance(tick.label);
        // The inner qMax keeps the upper bound from dropping below 0 when a label is wider than
        // the widget.
        tick.textPosition =
            QPoint(qBound(0, x - advance / 2, qMax(0, width() - advance)), bar.bottom() + 34 - metrics.height());
        m_ticks.append(tick);
    }
}

void PaletteScaleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeHandles();
    m_gradientDirty = true;
    m_ticksDirty = true;
}

void PaletteScaleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // An inner point is grabbed. A press on an end handle neither drags nor adds a point.
    m_draggedPoint = handleAt(event->pos(), true);
    m_dragMoved = false;
    if (m_draggedPoint >= 0 || handleAt(event->pos(), false) >= 0)
        return;
    const QRect r = rect();
    if (event->pos().y() < r.top() + kBarMargin || event->pos().y() > r.bottom() - kBarMargin)
        return;
    const double position = std::clamp(positionAt(event->pos().x()), 0.0, 1.0);
    // The colour is sampled before the point joins the list, so the new point first looks like the
    // gradient under it.
    addPoint(position, colorAt(position));
    userChanged();
}

void PaletteScaleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_draggedPoint < 0)
        return;
    m_dragMoved = true;
    const double position = positionAt(event->pos().x());
    if (position <= 0.0) {
        removePoint(m_draggedPoint);
        m_draggedPoint = -1;
    } else {
        // Past the right end the point stops at the end.
        auto &point = m_points[m_draggedPoint];
        // The list is left unsorted here, because m_draggedPoint must keep naming the same entry;
        // the release sorts it.
        point.first = std::min(position, 1.0);
        point.second->setValue(valueAt(point.first));
        point.second->place(handleRect(point.first));
        m_gradientDirty = true;
    }
    update();
    setModified(true);
}

void PaletteScaleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_draggedPoint < 0)
        return;
    if (positionAt(event->pos().x()) <= 0.0)
        removePoint(m_draggedPoint);
    m_draggedPoint = -1;
    sortPoints();
    if (m_dragMoved)
        userChanged();
}

void PaletteScaleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Ends a drag begun by the presses of the double click, before a modal dialog opens.
    m_draggedPoint = -1;
    const int index = handleAt(event->pos(), false);
    if (index < 0)
        return;
    if (event->pos().y() - m_points.at(index).second->y() < ColorPointHandle::kSwatchTop)
        editValue(index);
    else
        editColor(index);
}

void PaletteScaleWidget::editValue(int index)
{
    ColorPointHandle *handle = m_points.at(index).second;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("pointValueDialog"));
    dialog.setWindowTitle(tr("Colour point"));
    dialog.setLabelText(tr("Value of the colour point:"));
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleRange(m_minimum, m_maximum);
    dialog.setDoubleDecimals(kValueDecimals);
    dialog.setDoubleValue(handle->value());
    // The second test guards the division below against an empty range.
    if (dialog.exec() != QDialog::Accepted || !(m_maximum > m_minimum))
        return;
    const double value = dialog.doubleValue();
    handle->setValue(value);
    // The inverse of valueAt: 25 in a range of -100 to 100 gives 125 / 200 = 0.625.
    m_points[index].first = (value - m_minimum) / (m_maximum - m_minimum);
    handle->place(handleRect(m_points[index].first));
    m_gradientDirty = true;
    userChanged();
}

void PaletteScaleWidget::editColor(int index)
{
    // Receivers run first and may change the points or the dialog, so both are checked after the
    // signal.
    emit pointDoubleClicked(index);
    if (!m_colorDialog || index >= m_points.size())
        return;
    ColorPointHandle *handle = m_points.at(index).second;
    m_colorDialog->setCurrentColor(handle->color());
    if (m_colorDialog->exec() != QDialog::Accepted)
        return;
    handle->setColor(m_colorDialog->currentColor());
    m_gradientDirty = true;
    userChanged();
}

// Sorting may move other entries, so indices taken before the call no longer hold.
void PaletteScaleWidget::addPoint(double position, const QColor &color)
{
    auto *handle = new ColorPointHandle(this, color, valueAt(position));
    m_points.append({position, handle});
    handle->place(handleRect(position));
    handle->showWithLabel();
    sortPoints();
    m_gradientDirty = true;
}

// The index must be valid. Entries after it move down by one.
void PaletteScaleWidget::removePoint(int index)
{
    delete m_points.takeAt(index).second;
    m_gradientDirty = true;
}

void PaletteScaleWidget::sortPoints()
{
    std::stable_sort(m_points.begin(), m_points.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
}

void PaletteScaleWidget::placeHandles()
{
    for (const auto &point : qAsConst(m_points))
        point.second->place(handleRect(point.first));
}

void PaletteScaleWidget::userChanged()
{
    // The flag is set first, so receivers of changed already see isModified() as true.
    setModified(true);
    emit changed();
}
