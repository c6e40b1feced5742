/*
 * Keeps the state of one ruler strip, converts between fractions and pixels along it, and lets the
 * mouse move its markers. A change of axis, unit, transform, mode or direction goes through
 * rescale(), which drops the cached ticks, while the marker setters leave the ticks alone. Each
 * marker edge is held twice, as a fraction and as a pixel point: setters and resizing derive the
 * point from the fraction, a drag derives the fraction from the point. A press picks the marker
 * and part by markerHitTest(), moves shift them, and the release of the left button ends the drag.
 */
#include "views/rulers/ruler.h"

#include "support/widgets/bundledfonts.h"
#include "views/rulers/rulermode.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ruler {

constexpr int kRulerFontPoints = 8;
// Half the width of an edge's hit zone, in pixels.
constexpr int kHitHalfWidth = 20;
// The widget is two text lines thick, less this.
constexpr int kThicknessTrim = 5;

} // namespace ruler

QFont Ruler::rulerFont()
{
    return QFont(QLatin1String(BundledFonts::kMono), ruler::kRulerFontPoints, QFont::Normal, false);
}

Ruler::Ruler(QWidget *parent)
    : QFrame(parent)
    , m_axis(XAxisKind)
    , m_mode(AboveViewRuler)
{
    initialise();
}

Ruler::Ruler(QWidget *parent, RulerMode mode, const Axis &axis)
    : QFrame(parent)
    , m_axis(axis)
    , m_mode(mode)
{
    initialise();
}

Ruler::~Ruler() = default;

void Ruler::initialise()
{
    // Must come before updateMinimumSize(), which measures the font set here.
    setFont(rulerFont());
    // From here on every index that passes isMarkerIndex() has an entry; the accessors rely on
    // that and check nothing else.
    m_markers.resize(markerCount);
    updateMinimumSize();
    // Delivers move events with no button pressed as well, which the hover cursor depends on.
    setAttribute(Qt::WA_MouseTracking);
}

void Ruler::updateMinimumSize()
{
    // With a font 15 pixels high this gives 2 * 15 - 5 = 25 pixels. Only the direction across the
    // ruler is constrained; along it the minimum stays 0.
    const int across = 2 * fontMetrics().height() - ruler::kThicknessTrim;
    if (isVertical())
        setMinimumSize(across, 0);
    else
        setMinimumSize(0, across);
}

void Ruler::rescale()
{
    m_tickCache.clear();
    update();
}

void Ruler::setAxis(const Axis &axis)
{
    if (axis.kind() == m_axis.kind())
        return;
    m_axis = axis;
    rescale();
}

void Ruler::setUnitCode(const int &unitCode)
{
    if (unitCode == m_unitCode)
        return;
    m_unitCode = unitCode;
    rescale();
}

void Ruler::setValueTransform(const ValueTransform &transform)
{
    if (!(transform != m_transform))
        return;
    m_transform = transform;
    rescale();
}

void Ruler::setMode(RulerMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The new mode can turn the ruler from horizontal to vertical, which swaps the constrained
    // direction.
    updateMinimumSize();
    rescale();
}

void Ruler::setFlag(bool reversed)
{
    if (reversed == m_reversed)
        return;
    m_reversed = reversed;
    rescale();
}

bool Ruler::isMarkerShown(int index) const
{
    return isMarkerIndex(index) && m_markers[index].shown;
}

void Ruler::showMarker(int index)
{
    if (!isMarkerIndex(index) || m_markers[index].shown)
        return;
    m_markers[index].shown = true;
    update();
}

void Ruler::hideMarker(int index)
{
    if (!isMarkerIndex(index) || !m_markers[index].shown)
        return;
    m_markers[index].shown = false;
    update();
}

void Ruler::hideAllMarkers()
{
    for (RulerMarker &marker : m_markers)
        marker.shown = false;
    update();
}

QColor Ruler::markerColor(int index) const
{
    return isMarkerIndex(index) ? m_markers[index].color : QColor();
}

void Ruler::setMarkerColor(int index, const QColor &color)
{
    if (!isMarkerIndex(index) || m_markers[index].color == color)
        return;
    m_markers[index].color = color;
    update();
}

int Ruler::markerInt(int index) const
{
    return isMarkerIndex(index) ? m_markers[index].style : int(RulerMarker::Bar);
}

void Ruler::setMarkerInt(int index, int style)
{
    if (!isMarkerIndex(index) || m_markers[index].style == style)
        return;
    m_markers[index].style = style;
    update();
}

void Ruler::setMarkerFlag(int index, bool draggable)
{
    if (isMarkerIndex(index))
        m_markers[index].draggable = draggable;
}

double Ruler::fractionOfPixel(double pixel, double fallback) const
{
    const int along = length();
    if (along == 0)
        return fallback;
    // Widget pixels grow downwards while vertical fractions grow upwards: at length 200, pixel 50
    // gives 0.25 on a horizontal ruler and 0.75 on a vertical one.
    const double fraction = pixel / along;
    return isVertical() ? 1.0 - fraction : fraction;
}

double Ruler::markerStartFraction(int index) const
{
    if (!isMarkerIndex(index))
        return 0.0;
    const RulerMarker &marker = m_markers[index];
    return fractionOfPixel(marker.startPoint.x(), marker.startFraction);
}

double Ruler::markerEndFraction(int index) const
{
    if (!isMarkerIndex(index))
        return 0.0;
    const RulerMarker &marker = m_markers[index];
    return fractionOfPixel(marker.endPoint.x(), marker.endFraction);
}

void Ruler::setMarkerStart(int index, double fraction)
{
    if (!isMarkerIndex(index))
        return;
    // The fraction is stored as given, without clamping, so an edge may lie outside the ruler. The
    // point is set along with it because hit testing and dragging work on the point.
    m_markers[index].startFraction = fraction;
    m_markers[index].startPoint = markerPoint(fraction);
    update();
}

void Ruler::setMarkerEnd(int index, double fraction)
{
    if (!isMarkerIndex(index))
        return;
    m_markers[index].endFraction = fraction;
    m_markers[index].endPoint = markerPoint(fraction);
    update();
}

void Ruler::setMarkerStartFromValue(int index, double value)
{
    // The transform maps fractions to values, so its inverse finds the fraction at which the value
    // stands.
    setMarkerStart(index, m_transform.inverse(value));
}

void Ruler::setMarkerEndFromValue(int index, double value)
{
    setMarkerEnd(index, m_transform.inverse(value));
}

double Ruler::startValue() const
{
    return m_transform.forward(0.0);
}

double Ruler::endValue() const
{
    return m_transform.forward(1.0);
}

double Ruler::valueSpan() const
{
    // Absolute, because the values may fall from start to end.
    return std::fabs(endValue() - startValue());
}

int Ruler::length() const
{
    const int along = isVertical() ? height() : width();
    // One less than the pixel count, so that fraction 1 lands on the last pixel: a width of 201
    // gives 200. An empty widget stays at 0 instead of going to -1.
    return along > 0 ? along - 1 : along;
}

int Ruler::thickness() const
{
    const int across = isVertical() ? width() : height();
    return across > 0 ? across - 1 : across;
}

double Ruler::fractionToPixel(double fraction) const
{
    // At length 200, fraction 0.25 lies at pixel 50, or at 150 when reversed.
    return (m_reversed ? 1.0 - fraction : fraction) * length();
}

int Ruler::pixelOf(double fraction) const
{
    return qRound(fractionToPixel(fraction));
}

QPointF Ruler::markerPoint(double fraction) const
{
    // Marker points use ruler coordinates in every mode: x runs along the ruler and y across it,
    // also when the ruler is vertical.
    return QPointF(pixelOf(fraction), thickness() - 1);
}

QPair<int, int> Ruler::markerHitTest(const QPoint &pos) const
{
    // Swaps a vertical ruler's position into the same along and across coordinates as the marker
    // points, so the tests below need no second case.
    const QPoint p = isVertical() ? QPoint(pos.y(), pos.x()) : pos;
    auto inZone = [&p](int left, int right, int bottom) {
        return p.x() >= left && p.x() <= right && p.y() >= 0 && p.y() <= bottom;
    };
    QPair<int, int> hit(noMarker, NoPart);
    for (int i = 0; i < markerCount; ++i) {
        const RulerMarker &marker = m_markers[i];
        if (!marker.shown || !marker.draggable)
            continue;
        // An edge at pixel 100 is hit from 80 to 119, both included.
        const int startLeft = int(marker.startPoint.x() - ruler::kHitHalfWidth);
        const int endLeft = int(marker.endPoint.x() - ruler::kHitHalfWidth);
        const int zoneWidth = 2 * ruler::kHitHalfWidth;
        int part = NoPart;
        // The start edge is tested first and wins where the two zones of a narrow range overlap.
        // Only a Range marker has an end edge or a body to grab.
        if (inZone(startLeft, startLeft + zoneWidth - 1, int(marker.startPoint.y()) - 1))
            part = StartEdge;
        else if (marker.style == RulerMarker::Range
                 && inZone(endLeft, endLeft + zoneWidth - 1, int(marker.endPoint.y()) - 1))
            part = EndEdge;
        // Between the edges in either order: a reversed ruler has its start
        // edge after its end edge.
        else if (marker.style == RulerMarker::Range && hit.first == noMarker
                 && inZone(std::min(startLeft, endLeft) + ruler::kHitHalfWidth,
                           std::max(startLeft, endLeft) - ruler::kHitHalfWidth, int(marker.endPoint.y())))
            part = WholeRange;
        if (part == NoPart)
            continue;
        // A body is tested only while nothing has been hit, so what replaces an earlier hit is
        // always an edge. Between two edges of equal style the lower index stays.
        if (hit.first == noMarker || hit.second == WholeRange || marker.style > m_markers[hit.first].style)
            hit = qMakePair(i, part);
    }
    return hit;
}

void Ruler::hideAndNotify()
{
    // Hidden before the signal, so that directly connected slots already find the ruler hidden.
    hide();
    emit signalScaleChanged();
}

void Ruler::paintBackground(QPainter &painter)
{
    painter.fillRect(rect(), hasFocus() ? m_axis.color() : m_axis.darkColor());
}

void Ruler::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The fraction is what survives a resize. An edge at 0.5 moves from pixel 100 to 200 when the
    // length grows from 200 to 400.
    for (RulerMarker &marker : m_markers) {
        marker.startPoint = markerPoint(marker.startFraction);
        marker.endPoint = markerPoint(marker.endFraction);
    }
    m_tickCache.clear();
}

void Ruler::clearDrag()
{
    m_dragMarker = noMarker;
    m_dragPart = NoPart;
}

void Ruler::setDragCursor(int part)
{
    if (part == WholeRange)
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(isVertical() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void Ruler::updateHoverCursor(const QPoint &pos)
{
    const QPair<int, int> hit = markerHitTest(pos);
    if (hit.first == noMarker)
        unsetCursor();
    else
        setDragCursor(hit.second);
}

void Ruler::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPair<int, int> hit = markerHitTest(event->pos());
        // Stored on a miss too: noMarker then makes the following moves plain hovering.
        m_dragMarker = hit.first;
        m_dragPart = hit.second;
        if (hit.first != noMarker) {
            m_lastMousePos = event->pos();
            setDragCursor(hit.second);
        }
    }
    event->accept();
}

void Ruler::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragMarker == noMarker) {
        updateHoverCursor(event->pos());
        return;
    }
    // The distance since the previous move event, not since the press, which is why the last
    // position is updated on every move below.
    const int delta = isVertical() ? event->pos().y() - m_lastMousePos.y() : event->pos().x() - m_lastMousePos.x();
    RulerMarker &marker = m_markers[m_dragMarker];
    // Dragging the body applies the same delta to both edges, so the range keeps its pixel width.
    if (m_dragPart == StartEdge || m_dragPart == WholeRange) {
        // The point moves first and the fraction follows from it. On a vertical ruler the delta is
        // a y distance, yet it goes into x, the coordinate along the ruler.
        marker.startPoint.rx() += delta;
        marker.startFraction = fractionOfPixel(marker.startPoint.x(), marker.startFraction);
    }
    if (m_dragPart == EndEdge || m_dragPart == WholeRange) {
        marker.endPoint.rx() += delta;
        marker.endFraction = fractionOfPixel(marker.endPoint.x(), marker.endFraction);
    }
    m_lastMousePos = event->pos();
    m_tickCache.clear();
    update();
    // Sent last, when point and fraction agree again, so a slot that asks for the marker's
    // fractions gets the new ones.
    emit signalMarkerChanged(m_dragMarker);
}

void Ruler::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Only the left button ends a drag; releasing another one leaves it running. The next move
        // event picks the hover shape again.
        clearDrag();
        unsetCursor();
    }
}
