/*
 * Shows a view's palette as a colour bar with a scale and lets the user change the palette's
 * window on it. The settings are turned into a unit, a linear scale and gradient stops, which the
 * base ruler then paints through paintBackground. Dragging changes the marker's pixels and
 * fractions together and reports each move, while the menu and a double click set the fractions of
 * the window marker directly. Both ways end in a repaint and a signal.
 */
#include "views/rulers/viewruler.h"

#include "views/framework/paletteregistry.h"
#include "views/framework/palettesettings.h"

#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"

#include "support/fuzzycompare.h"
#include "support/mappalettetowindow.h"
#include "support/unitname.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <exception>

namespace viewruler {

// The alpha byte is 0, but QColor ignores alpha when built from a QRgb, so the colour is opaque.
constexpr QRgb kTickColor = 0xAAAAAA;
// Equal ends within this leave the bar without a scale.
constexpr double kEqualEndsTolerance = 1e-9;
const char *const kShowPalettesSlot = "slotShowPalettesDialog";
const char *const kDisplayPropertiesSlot = "slotViewDisplayProperties";

// The inch display of the preferences; metric in a tree without them.
bool showsInches()
{
    // Held until the function returns, so the preference is read under the lock.
    hmi::param::ParamLocker locker;
    try {
        return hmi::param::isImperialDisplay();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace viewruler

ViewRuler::ViewRuler(QWidget *parent)
    : Ruler(parent)
{
    initialiseColours();
}

ViewRuler::ViewRuler(QWidget *parent, RulerMode mode, const Axis &axis)
    : Ruler(parent, mode, axis)
{
    initialiseColours();
}

ViewRuler::~ViewRuler() = default;

void ViewRuler::initialiseColours()
{
    setTickColor(QColor(viewruler::kTickColor));
    // Ticks and labels are drawn as the difference to the background: the grey level 170 gives 85
    // over white and 170 over black.
    setCompositionMode(QPainter::CompositionMode_Difference);
}

// Mode 0 shows percentages of the amplitude, from 0 or from minus the scale factor up to the scale
// factor; any other mode shows a length between the two reference values. With mode 0 and a scale
// factor of 100, an unrectified range runs from -100 to 100 and a rectified one from 0 to 100. The
// scale is set before the gradient, whose setter requests the repaint.
void ViewRuler::applyPaletteSettings(const PaletteSettings &settings)
{
    const bool explicitRange = settings.mode != 0;
    if (!explicitRange)
        setUnitCode(Unit::Percent);
    else
        setUnitCode(viewruler::showsInches() ? Unit::Inch : Unit::Millimetre);

    double lower = settings.referenceValue;
    double upper = settings.referenceOrDefault;
    if (!explicitRange) {
        upper = settings.scaleFactor;
        lower = settings.rectifiedRange ? 0.0 : -upper;
    }
    ValueTransform transform;
    if (!fuzzyEqual(lower, upper, viewruler::kEqualEndsTolerance))
        transform.setLinear(Point2D(0.0, lower), Point2D(1.0, upper));
    setValueTransform(transform);

    // An unknown palette name falls back to the default palette.
    const std::optional<PaletteRecord> found = paletteRegistry().find(settings.paletteName);
    const PaletteRecord palette = found ? *found : paletteRegistry().defaultPalette();
    const bool half = settings.rectifiedRange || explicitRange;
    // The view's own mapping: a half palette over the window's fractions, a
    // whole one over the amplitudes -1 to 1 that the bar's fractions span.
    const double start = half ? settings.rangeStart : 2.0 * settings.rangeStart - 1.0;
    const double end = half ? settings.rangeEnd : 2.0 * settings.rangeEnd - 1.0;
    setGradient(mapPaletteToWindow(palette.colorPoints, start, end, !half), half, settings.scaleFactor);
}

void ViewRuler::setGradient(const QGradientStops &stops, bool half, double amplitudeMax)
{
    m_gradientStops = stops;
    m_halfPalette = half;
    m_amplitudeMax = amplitudeMax;
    update();
}

void ViewRuler::paintBackground(QPainter &painter)
{
    // The stops cover the bar's whole scale, as they cover the view's.
    QLinearGradient gradient = isVertical() ? QLinearGradient(0, height(), 0, 0) : QLinearGradient(0, 0, width(), 0);
    gradient.setStops(m_gradientStops);
    painter.fillRect(rect(), gradient);
}

// Without a drag only the cursor is updated. During one, the movement since the last accepted
// position is added to the start, the end or both, depending on the part that was grabbed. The
// fractions are then derived from the new pixels, so that both descriptions of the marker stay in
// step.
void ViewRuler::mouseMoveEvent(QMouseEvent *event)
{
    const int index = dragMarker();
    if (index == noMarker) {
        updateHoverCursor(event->pos());
        return;
    }
    const int part = dragPart();
    const int delta = isVertical() ? event->pos().y() - lastMousePos().y() : event->pos().x() - lastMousePos().x();
    RulerMarker &window = marker(index);
    double start = window.startPoint.x();
    double end = window.endPoint.x();
    if (part == StartEdge || part == WholeRange)
        start += delta;
    if (part == EndEdge || part == WholeRange)
        end += delta;
    // A move that would make the ends meet or cross is dropped. On a vertical bar the start lies
    // lower and so has the larger pixel. The last position is not updated, so the next move is
    // measured from the last accepted one and the edge stays aligned with the mouse.
    if (isVertical() ? start <= end : start >= end)
        return;
    window.startPoint.setX(start);
    window.endPoint.setX(end);
    window.startFraction = fractionOfPixel(start, window.startFraction);
    window.endFraction = fractionOfPixel(end, window.endFraction);
    setLastMousePos(event->pos());
    // edgeText divides by the length.
    if (length() > 0)
        QToolTip::showText(event->globalPos(), dragText(part, start, end), this);
    update();
    emit signalMarkerDragged(index);
}

// Gives the text for one end of the window. In percent with a whole palette and a maximum of 100,
// an edge three quarters along gives 0.75 * 200 - 100 = 50. On a vertical bar the share is counted
// from the bottom, so pixel 50 of 200 is also 0.75.
QString ViewRuler::edgeText(double pixel, bool start) const
{
    const double along = length();
    if (unitCode() == Unit::Percent) {
        const double lower = m_halfPalette ? 0.0 : -m_amplitudeMax;
        const double span = m_amplitudeMax - lower;
        const double share = isVertical() ? (along - pixel) / along : pixel / along;
        const QString suffix = start && !isVertical() ? tr("% start") : tr("%");
        return QString::number(share * span + lower, 'f', 0) + suffix;
    }
    const double span = valueSpan();
    const double value = isVertical() ? span - pixel / along * span : pixel / along * span;
    return QString::number(value, 'f', 1) + unitName(unitCode());
}

QString ViewRuler::dragText(int part, double startPixel, double endPixel) const
{
    if (part == StartEdge)
        return edgeText(startPixel, true);
    if (part == EndEdge)
        return edgeText(endPixel, false);
    return edgeText(startPixel, true) + tr(" to ") + edgeText(endPixel, false);
}

// The base class handles the release first, then signalRangeEdited is emitted, even if nothing was
// dragged.
void ViewRuler::mouseReleaseEvent(QMouseEvent *event)
{
    Ruler::mouseReleaseEvent(event);
    emit signalRangeEdited();
}

// The first click has already started a drag, so it is cleared here whether or not the range was
// hit. Only a hit on the range between its edges resets it.
void ViewRuler::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (markerHitTest(event->pos()).second == WholeRange)
        slotResetRange();
    clearDrag();
}

void ViewRuler::slotResetRange()
{
    setMarkerStart(windowMarker, 0.0);
    setMarkerEnd(windowMarker, 1.0);
    emit signalMarkerChanged(windowMarker);
    update();
}

void ViewRuler::slotWidenRange()
{
    stepRange(rangeStepAmount);
}

void ViewRuler::slotNarrowRange()
{
    stepRange(-rangeStepAmount);
}

// Moves both ends by delta, so the width changes by twice that. A narrowing that would leave
// minimumHalfWidth or less, or let the ends cross, sets the ends minimumHalfWidth to either side
// of the old centre instead. Repeated narrowing thus can't turn the range round.
void ViewRuler::stepRange(double delta)
{
    const double start = markerStartFraction(windowMarker);
    const double end = markerEndFraction(windowMarker);
    double newStart = start - delta;
    double newEnd = end + delta;
    if (delta < 0.0 && newEnd - newStart <= minimumHalfWidth) {
        const double centre = start + std::fabs(start - end) / 2.0;
        newStart = centre - minimumHalfWidth;
        newEnd = centre + minimumHalfWidth;
    }
    setMarkerStart(windowMarker, newStart);
    setMarkerEnd(windowMarker, newEnd);
    emit signalMarkerChanged(windowMarker);
    update();
}

// The slot is looked up by name in the top level window, so this widget needs no knowledge of the
// window's class. The lookup needs the signature with brackets, the call the bare name. A window
// without the slot is left alone.
void ViewRuler::invokeWindowSlot(const char *slot) const
{
    QWidget *mainWindow = window();
    const QByteArray signature = QByteArray(slot) + "()";
    if (mainWindow && mainWindow->metaObject()->indexOfSlot(signature.constData()) >= 0)
        QMetaObject::invokeMethod(mainWindow, slot);
}

void ViewRuler::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Reset palette range"), this, &ViewRuler::slotResetRange);
    menu.addAction(tr("Widen palette range"), this, &ViewRuler::slotWidenRange);
    menu.addAction(tr("Narrow palette range"), this, &ViewRuler::slotNarrowRange);
    menu.addAction(QIcon::fromTheme(QStringLiteral("preferences-desktop-color")), tr("Palettes..."), this,
                   [this] { invokeWindowSlot(viewruler::kShowPalettesSlot); });
    menu.addAction(QIcon::fromTheme(QStringLiteral("document-edit")), tr("Display properties..."), this,
                   [this] { invokeWindowSlot(viewruler::kDisplayPropertiesSlot); });
    // Blocks until the menu closes, which is why the menu can live on the stack.
    menu.exec(event->globalPos());
    event->accept();
}
