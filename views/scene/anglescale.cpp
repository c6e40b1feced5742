/*
 * Turns the angles of a fan into tick segments with whole-degree labels, and places those labels
 * on a canvas. computeTicks() checks the input, picks the step from one angle list and the tick
 * count from the other, then fills m_ticks from the beam edges or, without beams, from a circle.
 * draw() reads m_ticks later and asks labelPosition() for each place, so it draws no label until a
 * computeTicks() call has succeeded. The segments themselves are not stroked here: their ends
 * serve to place the text.
 */
#include "views/scene/anglescale.h"

#include "views/scene/anglescalegeometry.h"

#include "views/framework/drawingcanvas.h"

#include "support/logging.h"

#include <QPen>
#include <QString>
#include <QtMath>

#include <cmath>

namespace anglescaledetail {

constexpr int kFontPoints = 8;

// Step of the graduation by the fan's extent in degrees: the first band
// whose upper bound the extent does not pass.
struct StepBand
{
    // The bound is inclusive: an extent of 10.0 gives step 1, 10.5 gives step 2, and anything
    // above 200 falls through to kWidestStep. The bands must stay in ascending order, because
    // stepFor() takes the first match.
    double upTo;
    int step;
};
constexpr StepBand kStepBands[] = {
    {10.0, 1}, {25.0, 2}, {50.0, 5}, {100.0, 10}, {200.0, 20},
};
constexpr int kWidestStep = 45;

// Label offsets of draw(), in pixels.
constexpr int kLeftOfInwardTick = 7;
constexpr int kLeftOfTick = 2;
constexpr int kAboveUpwardTick = 2;
constexpr int kBelowTick = 10;
constexpr int kMinusSignShift = 3;
constexpr int kTwoDigitMinusShift = 2;
constexpr int kBaselineDrop = 5;

bool allFinite(const QVector<float> &values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool edgesFinite(const QVector<FanBeamEdges> &beams)
{
    for (const FanBeamEdges &beam : beams)
        for (const FanBeamEdge &edge : {beam.first, beam.second})
            if (!isFinite(edge.origin) || !isFinite(edge.direction))
                return false;
    return true;
}

// The quotient of the label placement, never 0.
int placementQuotient(int inner, int outer)
{
    const int quotient = inner / (outer == 0 ? 1 : outer);
    return quotient == 0 ? 1 : quotient;
}

// A tick coordinate as a pixel: ticks far beyond any canvas stay far, and
// the arithmetic of the placement cannot overflow.
int toPixel(double value)
{
    constexpr double kFar = 1.0e6;
    return int(qBound(-kFar, value, kFar));
}

// The result is relative to the given origin, as in the circle branch of computeTicks(), so both
// kinds of tick share one coordinate frame.
QPointF atRadius(const FanBeamEdge &edge, float radius, const QPoint &origin)
{
    return edge.origin + edge.direction * double(radius) - QPointF(origin);
}

} // namespace anglescaledetail

AngleScale::AngleScale()
    : m_font(QStringLiteral("DejaVu Sans"), anglescaledetail::kFontPoints, QFont::Normal)
{
}

int AngleScale::stepFor(double extent)
{
    for (const anglescaledetail::StepBand &band : anglescaledetail::kStepBands)
        if (extent <= band.upTo)
            return band.step;
    return anglescaledetail::kWidestStep;
}

void AngleScale::computeTicks(const AngleScaleGeometry &geometry)
{
    using namespace anglescaledetail;
    // Returning here leaves the earlier ticks in place, and it guards the first() and last() calls
    // below, which need non-empty lists.
    if (geometry.stepAngles.size() < 2 || geometry.shownAngles.isEmpty())
        return;
    if (!allFinite(geometry.stepAngles) || !allFinite(geometry.shownAngles) || !std::isfinite(geometry.radius)
        || !edgesFinite(geometry.beams)) {
        logWarning(QStringLiteral("Angle scale: the fan's angles or geometry are not finite numbers, the "
                                  "graduation is kept as it was"));
        return;
    }
    const double extent = double(geometry.stepAngles.last()) - double(geometry.stepAngles.first());
    if (extent <= 0.0)
        return;
    // Both ends are taken as doubles and the results rounded, so ticks start on a whole degree: a
    // first angle of -34.6 starts the graduation at -35.
    const double shownRange = std::round(double(geometry.shownAngles.last()) - double(geometry.shownAngles.first()));
    const double firstAngle = std::round(double(geometry.shownAngles.first()));
    const int step = stepFor(extent);
    // One tick at the start plus one per full step. Step angles and shown angles of -35 to 35 give
    // extent 70, step 10 and trunc(80 / 10) = 8 ticks, labelled -35, -25 up to 35. The count stays
    // a double until both limits are checked, because converting a huge value to int would be
    // undefined.
    const double count = std::trunc((step + shownRange) / step);
    if (count > maxTicks) {
        logErrorPrintf("[%s] Angle scale: more than 100 angle ticks for the fan, no angle labels are shown",
                       currentThreadLogName());
        m_ticks.clear();
        return;
    }
    // A shown range running backwards by more than a step has no tick.
    if (count <= 0.0) {
        m_ticks.clear();
        return;
    }
    m_ticks.resize(int(count));
    const float inner = geometry.radius + innerOffset;
    const float outer = geometry.radius + outerOffset;
    const QPointF origin(geometry.origin);
    const int last = m_ticks.size() - 1;
    const int lastBeam = geometry.beams.size() - 1;
    // Beams passed per tick: 128 beams over a shown range of 70 degrees with step 10 give about
    // 18.29. A range of 0 has a single tick and needs no advance, so the division is skipped.
    const double beamAdvance = shownRange == 0.0 ? 0.0 : double(geometry.beamCount) / shownRange * step;
    for (int i = 0; i <= last; ++i) {
        AngleTick &tick = m_ticks[i];
        tick.label = int(std::round(step * i + firstAngle));
        QPointF first;
        QPointF second;
        if (geometry.beams.isEmpty()) {
            const double theta = qDegreesToRadians(firstAngle + step * i);
            // Angles are measured from the positive y axis: 0 degrees points along y and 90
            // degrees along positive x.
            const QPointF direction(std::sin(theta), std::cos(theta));
            first = direction * double(inner) - origin;
            second = direction * double(outer) - origin;
        } else {
            // Every index is kept within the beams: with one beam, the
            // last tick takes the second edge of that beam.
            const double z = beamAdvance * i;
            const FanBeamEdge *edge = nullptr;
            if (i < last) {
                // Adding a half before truncation picks the nearest beam: an advance of 18.29
                // gives beam 18 for the second tick, and 36.57 gives beam 37 for the third.
                edge = &geometry.beams.at(qBound(0, int(std::trunc(z + beamIndexRounding)), lastBeam)).first;
            } else {
                const double index = qMin(z, double(geometry.beamCount - 2));
                edge = &geometry.beams.at(qBound(0, int(std::trunc(index)), lastBeam)).second;
            }
            first = atRadius(*edge, inner, geometry.origin);
            second = atRadius(*edge, outer, geometry.origin);
        }
        tick.x1 = first.x();
        tick.y1 = first.y();
        tick.x2 = second.x();
        tick.y2 = second.y();
    }
}

// Works in whole pixels from the outer end of the tick, with the side chosen by the tick's
// direction. A tick from (100, 200) to (103, 205) labelled -10 has both quotients 1, so x is 103 -
// 2 = 101, less 3 and 2 for the sign and second digit, and y is 205 + 10 + 5: the label starts at
// (96, 220).
QPoint AngleScale::labelPosition(const AngleTick &tick)
{
    using namespace anglescaledetail;
    const int x1 = toPixel(tick.x1);
    const int y1 = toPixel(tick.y1);
    const int x2 = toPixel(tick.x2);
    const int y2 = toPixel(tick.y2);
    const int qx = placementQuotient(x1, x2);
    int x = (x2 < x1 && x1 > 0) ? (x2 - kLeftOfInwardTick) / qx : (x2 - kLeftOfTick) / qx;
    const int qy = placementQuotient(y1, y2);
    const int y = y2 < y1 ? (y2 - kAboveUpwardTick) / qy : (y2 + kBelowTick) / qy;
    // The minus sign must not cross the tick.
    if (tick.label < 0)
        x -= kMinusSignShift;
    if (tick.label < -9)
        x -= kTwoDigitMinusShift;
    return QPoint(x, y + kBaselineDrop);
}

void AngleScale::draw(DrawingCanvas *canvas) const
{
    if (!canvas)
        return;
    // The canvas font is put back after the labels; the pen is not.
    const QFont before = canvas->font();
    canvas->setPen(m_color, 1, false);
    canvas->setFont(m_font);
    for (const AngleTick &tick : m_ticks) {
        const QPoint at = labelPosition(tick);
        canvas->drawText(at.x(), at.y(), QString::number(tick.label));
    }
    canvas->setFont(before);
}
