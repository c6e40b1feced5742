// How a ruler paints: the background, the markers, then the ticks and
// labels of its scale, in ruler coordinates (x along the ruler, y across,
// ticks standing on the row y = thickness) mapped onto the widget by the
// mode's tick transform; labels have their own transform so that text is
// never mirrored.
#include "views/rulers/ruler.h"

#include "views/rulers/rulersteptable.h"

#include "support/unitname.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace rulerpaint {

// Tick lengths as shares of the thickness.
constexpr double kSmallTickFactor = 0.25;
constexpr double kMediumTickFactor = 0.5;
constexpr double kMajorTickFactor = 1.0;
// An edge of a bar or range marker is this wide, around its pixel.
constexpr int kEdgeWidth = 4;
constexpr int kEdgeOffset = 2;
// The dot of a dot marker: a square of this size, centred on its pixel,
// across from row kDotTop.
constexpr int kDotSize = 9;
constexpr int kDotOffset = 4;
constexpr int kDotTop = 11;

// A major step divided into eighths (medium in the middle), tenths (medium
// at the fifth) or fifths of tenths (medium at the even tenths).
struct Division
{
    // Ticks are drawn for j = 1 to count - 1. The parts 0 and count are the major ticks
    // themselves.
    int count;
    bool (*isMedium)(int j);
};

const Division kEighths{8, [](int j) { return j == 4; }};
const Division kTenths{10, [](int j) { return j == 5; }};
const Division kFifthsByTenths{10, [](int j) { return j % 2 == 0; }};

// The digits of the step choose the division. Ten fixed decimals avoid an exponent and hide the
// rounding left by subtracting two tick values: 0.3 - 0.2 prints as 0.1000000000. On a binary
// unit, steps from 1/64 up to but excluding 5 get eighths whatever their digits, so 1 inch is cut
// in eight while 1 mm is cut in ten. The test for a 2 comes before the one for a 1; what has
// neither, such as 5 or 50, gets fifths of tenths.
const Division &divisionOf(double step, int unitCode)
{
    const QString text = QString::number(step, 'f', 10);
    const bool binaryUnit = &RulerStepTable::forUnit(unitCode) == &RulerStepTable::binary();
    if ((binaryUnit && RulerStepTable::smallestBinaryStep() <= step && step < 5.0) || text.contains(QLatin1Char('2')))
        return kEighths;
    if (text.contains(QLatin1Char('1')))
        return kTenths;
    return kFifthsByTenths;
}

// A value within epsilon of 0 prints as a plain 0, since summing steps can leave a tiny remainder
// there. Four significant digits are kept: 1250 stays 1250, but 12500 becomes 1.25e+04.
QString labelText(double value)
{
    return QString::number(std::fabs(value) < Ruler::epsilon ? 0.0 : value, 'g', 4);
}

// Minor values are summed in smaller steps than the majors: the same value
// may differ in its last bits.
bool containsValue(const QList<double> &values, double value)
{
    constexpr double kRelativeTolerance = 1e-9;
    // The tolerance is absolute up to 1 and grows with the value beyond it: 1e-9 at 0.5, 1e-6 at
    // 1000.
    const double tolerance = kRelativeTolerance * std::max(1.0, std::fabs(value));
    return std::any_of(values.cbegin(), values.cend(),
                       [value, tolerance](double other) { return std::fabs(other - value) <= tolerance; });
}

} // namespace rulerpaint

QTransform Ruler::tickTransform() const
{
    // Ruler x runs along the widget; ruler y = thickness is the widget's
    // edge towards the view, flush with its first or last row or column.
    switch (m_mode) {
    // The row y = thickness maps to widget y = 0, the top edge, because y' = thickness - y.
    case 0:
        return QTransform(1, 0, 0, -1, 0, thickness());
    // Here x' = thickness - y and y' = x, so ruler x runs down the widget and the tick row falls
    // on its left edge.
    case 2:
        return QTransform(0, 1, -1, 0, thickness(), 0);
    // Swapping x and y is enough: the tick row lands on the right edge, at x' = thickness.
    case 3:
        return QTransform(0, 1, 1, 0, 0, 0);
    default:
        return QTransform();
    }
}

// Replaces the painter's transform instead of adding to it, so a caller has to save the painter
// before and restore it after, or later ticks would be drawn in label coordinates. Text is then
// drawn with its baseline on y = 0, and x still runs along the ruler. The font metrics keep the
// text against the edge away from the view.
void Ruler::applyLabelTransform(QPainter &painter) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    QTransform transform;
    switch (m_mode) {
    case 0:
        transform.translate(0, height() - metrics.descent());
        break;
    case 2:
        // After the turn by 90 degrees the top of the letters points right, so the baseline stands
        // one ascent in from the right edge. In mode 3 the descenders point at the left edge,
        // hence one descent there.
        transform.translate(width() - metrics.ascent(), 0).rotate(90);
        break;
    case 3:
        transform.translate(metrics.descent(), 0).rotate(90);
        break;
    default:
        transform.translate(0, metrics.ascent());
        break;
    }
    painter.setTransform(transform);
}

// An identity transform means there is no scale, and then not even the background is painted. A
// step of 0 means that no usable step was found, and only the background appears. Otherwise the
// order matters: the background is filled in widget coordinates before the tick transform is set,
// and the ticks come last because their composition mode works on the pixels already there.
void Ruler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_transform.isIdentity())
        return;
    const bool folding = foldsValues();
    const double start = m_transform.forward(0.0);
    const double last = m_transform.forward(1.0);
    // The largest value that can be shown is the fold length when the scale folds, not the value
    // at the far end. drawTicks stops its rising minor ticks there.
    const double end = folding ? m_transform.offset() : last;
    const double step = tickStep(start, minimumSpacing(), folding);
    if (step == 0.0) {
        paintBackground(painter);
        return;
    }
    // May fill the tick cache and so emit signalScaleChanged in the middle of painting.
    QList<double> majors = cachedTickValues(step, start, last, true);
    QList<double> majorPixels;
    QList<double> minors;
    QList<double> minorPixels;
    const bool foldedPart = folding && m_transform.isPartGeometry();
    if (foldedPart)
        foldedTickLists(step, start, last, majors, majorPixels, minors, minorPixels);
    else
        majorPixels = tickPixels();
    paintBackground(painter);
    painter.setTransform(tickTransform());
    drawMarkers(painter);
    if (foldedPart)
        drawFoldedTicks(painter, majors, majorPixels, minors, minorPixels);
    else
        drawTicks(painter, majors, majorPixels, step, end);
}

void Ruler::drawEdge(QPainter &painter, double pixel, bool clamp) const
{
    int left = qRound(pixel - rulerpaint::kEdgeOffset);
    // drawRect adds the one pixel pen outline to the rectangle, so a width of 3 covers the 4
    // pixels of kEdgeWidth.
    const int right = rulerpaint::kEdgeWidth - 1;
    if (clamp && left < 0)
        left = 0;
    // With a length of 200, a marker at pixel 200 would start at 198 and reach 201; it is moved
    // back to 197. At pixel 1 the left side would be -1 and is set to 0.
    if (clamp && left + right > length())
        left = length() - right;
    painter.drawRect(QRect(left, 0, right, thickness() - 1));
}

void Ruler::drawMarkers(QPainter &painter) const
{
    const int along = length();
    auto inside = [along](double pixel) { return pixel >= 0.0 && pixel <= along; };
    for (const RulerMarker &marker : m_markers) {
        if (!marker.shown)
            continue;
        const double start = marker.startPoint.x();
        // A bar or dot whose start is off the ruler is skipped. A range goes on, because its other
        // edge may still be visible.
        const bool startInside = inside(start);
        if (!startInside && marker.style != RulerMarker::Range)
            continue;
        painter.setBrush(marker.color);
        painter.setPen(Qt::black);
        if (marker.style == RulerMarker::Dot) {
            const int left = qRound(start - rulerpaint::kDotOffset);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(QRect(left, rulerpaint::kDotTop, rulerpaint::kDotSize - 1, rulerpaint::kDotSize - 1));
            painter.restore();
            continue;
        }
        if (startInside)
            drawEdge(painter, start, true);
        // The end edge is clamped only when its pixel is on the ruler. Clamping an end at 250 on a
        // ruler of length 200 would show a false edge at the border; unclamped, it falls outside
        // the widget.
        if (marker.style == RulerMarker::Range)
            drawEdge(painter, marker.endPoint.x(), inside(marker.endPoint.x()));
    }
}

// Works on pairs of neighbouring values: each pair draws the major tick and label of its first
// value, then the minor ticks up to the second. The last value therefore only closes an interval
// and gets no tick of its own, which is why tickValues appends one value more than the scale
// needs. A list with fewer than two entries draws nothing.
void Ruler::drawTicks(QPainter &painter, const QList<double> &values, const QList<double> &pixels, double step,
                      double end)
{
    bool unitDrawn = false;
    const int count = std::min(values.size(), pixels.size());
    for (int i = 1; i < count; ++i) {
        const double h = values[i - 1];
        const double g = values[i];
        const double l = pixels[i - 1];
        const double r = pixels[i];
        drawMajorTick(painter, qRound(l));
        drawLabel(painter, h, qRound(l), unitDrawn, qRound(std::fabs(r - l)));
        // A recomputed step holds between two values; a turn repeats one.
        const double intervalStep = h != g ? std::fabs(g - h) : step;
        // The division is chosen again for each interval, since the step may change along a scale
        // that is not linear.
        const rulerpaint::Division &division = rulerpaint::divisionOf(intervalStep, m_unitCode);
        const double sub = intervalStep / division.count;
        const double direction = g < h ? -1.0 : 1.0;
        for (int j = 1; j < division.count; ++j) {
            const double value = h + j * sub * direction;
            // Only rising values can run past the end. On a falling stretch of a folded scale they
            // head for 0.
            if (direction > 0.0 && value > end)
                break;
            const double pixel = l + j * (r - l) / division.count;
            if (division.isMedium(j))
                drawMediumTick(painter, value, pixel);
            else
                drawSmallTick(painter, value, pixel);
        }
        // Two equal neighbours mark the turn at the fold length. With a fold at 95, a step of 10
        // and the pair 90, 90, the loop above draws 91 to 95 from the left pixel, and the loop
        // below draws 91 to 94 backwards from the right one. Its strict comparison keeps 95 from
        // being drawn a second time.
        if (h != g)
            continue;
        for (int k = 1; k < division.count; ++k) {
            const double value = g + k * sub;
            if (!(value < end))
                break;
            const double pixel = r - k * (r - l) / division.count;
            if (division.isMedium(k))
                drawMediumTick(painter, value, pixel);
            else
                drawSmallTick(painter, value, pixel);
        }
    }
}

// Draws the majors first, then walks the separately computed minors. Minors alternate between
// small and medium, and one that coincides with a major is skipped and restarts the alternation
// with a small tick. With ten minors to a major this gives small, medium, small and so on, ending
// small before the next major. unitDrawn is shared by both loops, so the fold label can carry the
// unit if no major label had room for it.
void Ruler::drawFoldedTicks(QPainter &painter, const QList<double> &majors, const QList<double> &majorPixels,
                            const QList<double> &minors, const QList<double> &minorPixels)
{
    bool unitDrawn = false;
    const int majorCount = std::min(majors.size(), majorPixels.size());
    for (int i = 0; i + 1 < majorCount; ++i) {
        const double f = majorPixels[i];
        drawMajorTick(painter, qRound(f));
        drawLabel(painter, majors[i], qRound(f), unitDrawn, qRound(std::fabs(majorPixels[i + 1] - f)));
    }
    const double foldLength = m_transform.offset();
    const int foldLabelWidth = painter.fontMetrics().horizontalAdvance(rulerpaint::labelText(foldLength));
    const int minorCount = std::min(minors.size(), minorPixels.size());
    bool medium = true;
    for (int k = 1; k < minorCount; ++k) {
        const double value = minors[k];
        if (rulerpaint::containsValue(majors, value)) {
            medium = false;
            continue;
        }
        const double pixel = minorPixels[k];
        if (medium)
            drawMediumTick(painter, value, pixel);
        else
            drawSmallTick(painter, value, pixel);
        // tickValues repeats a value where the scale turns. The alternation is not advanced there,
        // so both ticks of the pair get the same length and the pattern is mirrored about the
        // fold.
        const bool turn = k + 1 < minorCount && minors[k + 1] == value;
        if (!turn) {
            medium = !medium;
            continue;
        }
        const int distance = qRound(std::fabs(minorPixels[k + 1] - pixel));
        // The fold length itself is labelled halfway between the two equal ticks, if the text
        // fits. drawLabel wants the text strictly narrower than its limit, so distance + 1 lets a
        // text exactly as wide as the gap through.
        if (foldLabelWidth <= distance) {
            const int middle = qRound((pixel + minorPixels[k + 1]) / 2.0);
            drawMajorTick(painter, middle);
            drawLabel(painter, foldLength, middle, unitDrawn, distance + 1);
        }
    }
}

// Saving and restoring keeps the pen and composition mode from leaking into the next drawing call,
// while the caller's tick transform stays in force.
void Ruler::drawTick(QPainter &painter, int tickLength, int pixel) const
{
    painter.save();
    painter.setPen(m_tickColor);
    painter.setCompositionMode(QPainter::CompositionMode(m_compositionMode));
    painter.drawLine(QPoint(pixel, thickness() - tickLength), QPoint(pixel, thickness()));
    painter.restore();
}

// In scan geometry the place is computed from the value, because there equal shares of an interval
// need not be equal steps in value. Elsewhere the interpolated pixel is used.
int Ruler::minorTickPixel(double value, double pixel) const
{
    return m_transform.isScanGeometry() ? pixelOf(m_transform.inverse(value)) : qRound(pixel);
}

void Ruler::drawSmallTick(QPainter &painter, double value, double pixel) const
{
    drawTick(painter, qRound(thickness() * rulerpaint::kSmallTickFactor), minorTickPixel(value, pixel));
}

void Ruler::drawMediumTick(QPainter &painter, double value, double pixel) const
{
    drawTick(painter, qRound(thickness() * rulerpaint::kMediumTickFactor), minorTickPixel(value, pixel));
}

void Ruler::drawMajorTick(QPainter &painter, int pixel) const
{
    drawTick(painter, qRound(thickness() * rulerpaint::kMajorTickFactor), pixel);
}

// Draws the value just after its tick if it is narrower than maxWidth, normally the distance to
// the next tick, so that labels don't run into each other. The first label that lies wholly on the
// ruler with the unit appended takes the unit and sets unitDrawn; the caller passes the same flag
// for a whole paint so that the unit appears once.
void Ruler::drawLabel(QPainter &painter, double value, int pixel, bool &unitDrawn, int maxWidth) const
{
    if (!m_axis.showsLabels())
        return;
    const QString text = rulerpaint::labelText(value);
    const QString unit = unitName(m_unitCode);
    painter.save();
    applyLabelTransform(painter);
    painter.setCompositionMode(QPainter::CompositionMode(m_compositionMode));
    painter.setPen(m_tickColor);
    const QFontMetrics metrics = painter.fontMetrics();
    if (metrics.horizontalAdvance(text) < maxWidth) {
        const int x = pixel + 1;
        if (x >= 0 && x + metrics.horizontalAdvance(text + unit) <= length() && !unitDrawn) {
            painter.drawText(x, 0, text + unit);
            unitDrawn = true;
        } else {
            // A label that starts before the ruler is still drawn, cut off at the border, but
            // leaves the unit to a later one.
            painter.drawText(x, 0, text);
        }
    }
    painter.restore();
}
