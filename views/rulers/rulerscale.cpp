// The scale of a ruler: the step of its major ticks, their values, folded
// between 0 and the fold length when the transform folds, and their pixels.
#include "views/rulers/ruler.h"

#include "views/rulers/rulersteptable.h"

#include "support/unitname.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace rulerscale {

// The label whose width is the least distance between two major ticks.
const char *const kSampleLabel = "-0000.0";
// The slope is probed this far past the value's fraction.
constexpr double kSlopeProbe = 0.01;
// Steps are fifths of the whole range where the transform is not linear.
constexpr double kNonLinearDivisions = 5.0;
// The folded minor ticks are a tenth of the major step, never closer than
// these (inches, every other unit).
constexpr double kMinorTenths = 10.0;
constexpr double kSmallestInchMinorStep = 0.02;
constexpr double kSmallestMinorStep = 0.5;

} // namespace rulerscale

// Measured on the first call and kept for the run, so a later change of the ruler font doesn't
// alter the spacing.
int Ruler::minimumSpacing()
{
    static const int spacing = [] {
        return QFontMetrics(rulerFont()).horizontalAdvance(QLatin1String(rulerscale::kSampleLabel));
    }();
    return spacing;
}

bool Ruler::foldsValues() const
{
    return m_transform.flag() && m_transform.offset() > 0.0;
}

// Finds the step whose ticks stand about spacing pixels apart. Equal slopes at two nearby places
// are taken as a sign of a linear scale: with a slope of 100 over the whole ruler, a length of 500
// and a spacing of 50, ten labels fit and the step is 100 / 10 = 10. Otherwise a fifth of the
// average slope is rounded down to a table step, so a range of 40 over the full length gives 8 and
// then 5, whatever the spacing.
double Ruler::stepForSpacing(double value, int spacing) const
{
    const double along = length();
    const double d = m_transform.inverse(value);
    const double e = m_transform.derivative(d + rulerscale::kSlopeProbe);
    const double g = m_transform.derivative(d + spacing / along);
    const RulerStepTable &table = RulerStepTable::forUnit(m_unitCode);
    if (e == g)
        return table.nearestStep((e + g) / 2.0 / (along / spacing));
    const double first = m_transform.forward(0.0);
    const double last = m_transform.forward(1.0);
    const double fifth =
        (last - first) / ((m_transform.inverse(last) - m_transform.inverse(first)) * rulerscale::kNonLinearDivisions);
    return table.lowerStep(fifth);
}

// With fit set, a step longer than the fold length would leave no tick between 0 and the fold, so
// the spacing is halved until the step fits. If 50 pixels give 10 and the fold is at 8, then 25
// pixels give 5. The search ends at a spacing of 1, so the result may still be too long on a scale
// where spacing has no effect.
double Ruler::tickStep(double value, int spacing, bool fit) const
{
    double step = stepForSpacing(value, spacing);
    if (!fit || !foldsValues())
        return step;
    while (m_transform.offset() < step && spacing > 1) {
        spacing /= 2;
        step = stepForSpacing(value, spacing);
    }
    return step;
}

// Lists the tick values from about one step before the start to the first one past the end, at
// most maximumTickCount of them. An unusable step or an end that is not finite gives an empty
// list. On a folding scale the values run up and down between 0 and the fold length, and a value
// that appears twice in a row marks the turn at the top; the drawing code relies on that
// repetition.
QList<double> Ruler::tickValues(double step, double start, double end, bool refine) const
{
    QList<double> values;
    auto usable = [](double s) { return s > 0.0 && std::isfinite(s); };
    if (!usable(step) || !std::isfinite(start) || !std::isfinite(end))
        return values;
    const bool folding = foldsValues();
    double first = start;
    if (m_transform.derivative(start - epsilon) != 0.0) {
        // Starts at a multiple of the step, one step early so that the minor ticks before the
        // first visible major are drawn too. A start of 37 with a step of 10 gives a base of 30
        // and a first value of 20.
        const double base = std::fabs(step) > std::fabs(start) || folding ? 0.0 : start - std::fmod(start, step);
        first = base - step;
    }
    if (m_transform.isScanGeometry())
        first = start;

    const int spacing = minimumSpacing();
    double v = first;
    if (!folding) {
        do {
            values.append(v);
            v += step;
            // The step is worked out anew at each value, so it can grow or shrink along a scale
            // that is not linear.
            step = tickStep(v, spacing, false);
        } while (v <= end && usable(step) && values.size() < maximumTickCount - 1);
        values.append(v);
        return values;
    }

    const double foldLength = m_transform.offset();
    // The running distance without folds. It decides when the end is reached, since the folded
    // value itself keeps returning to 0. A fold at 25 and a step of 10 give -10, 0, 10, 20, 20,
    // 10, 0, 10 and so on.
    double unfolded = first;
    bool up = true;
    do {
        values.append(v);
        if (up) {
            if (v + step > foldLength) {
                up = false;
            } else {
                v += step;
                unfolded += step;
            }
        } else {
            v -= step;
            if (v < 0.0) {
                v = 0.0;
                up = true;
            } else {
                unfolded += step;
                // A rounding remainder near 0 is snapped to exactly 0, otherwise the next pass
                // would step below 0 and insert an extra tick.
                if (v < epsilon) {
                    v = 0.0;
                    up = true;
                }
            }
        }
        // Minor ticks pass refine as false: tickStep returns the major step and would replace
        // theirs after the first value.
        if (refine)
            step = tickStep(v, spacing, true);
    } while (unfolded <= end && usable(step) && values.size() < maximumTickCount - 1);
    values.append(v);
    return values;
}

// The arguments count only while the cache is empty; afterwards the stored list is returned
// whatever is passed. A changed scale therefore shows only once m_tickCache has been emptied. The
// signal goes out after the list is stored, so a receiver that asks for the ticks gets the new
// ones.
QList<double> Ruler::cachedTickValues(double step, double start, double end, bool refine)
{
    if (m_tickCache.isEmpty() && !m_transform.isIdentity() && step != 0.0 && !(start > end)) {
        m_tickCache = tickValues(step, start, end, refine);
        emit signalScaleChanged();
    }
    return m_tickCache;
}

QList<double> Ruler::tickPixels(double *spacing)
{
    QList<double> pixels;
    const double start = m_transform.forward(0.0);
    const double end = m_transform.forward(1.0);
    const double step = tickStep(start, minimumSpacing(), foldsValues());
    if (step == 0.0)
        return pixels;
    const QList<double> values = cachedTickValues(step, start, end, true);
    if (values.isEmpty())
        return pixels;
    // A folded value occurs at several places, so its pixel can't be found from the value alone.
    // The fraction is advanced by the width of one step for each new value instead. At a repeated
    // value it moves to the fold and back: with a fold at 25 and a value of 20, by the width of 2
    // * 5 = 10.
    const double h = m_transform.inverse(values[0]);
    const double l = m_transform.inverse(values[0] + step);
    const double foldFraction = m_transform.inverse(m_transform.offset());
    const bool scanGeometry = m_transform.isScanGeometry();
    double m = h;
    for (int i = 0; i < values.size(); ++i) {
        if (scanGeometry)
            m = m_transform.inverse(values[i]);
        else if (i > 0 && values[i] != values[i - 1])
            m += l - h;
        else if (i > 0)
            m += 2.0 * (foldFraction - m_transform.inverse(values[i]));
        pixels.append(fractionToPixel(m));
    }
    // Written only when ticks exist; the early returns leave the caller's variable as it was.
    if (spacing)
        *spacing = fractionToPixel(m_transform.inverse(step)) - fractionToPixel(m_transform.inverse(0.0));
    return pixels;
}

QList<int> Ruler::tickPixelsRounded()
{
    QList<int> rounded;
    for (double pixel : tickPixels())
        rounded.append(qRound(pixel));
    return rounded;
}

QList<double> Ruler::unfoldedPixels(const QList<double> &values) const
{
    // An unfolded value w lies at the fraction (w - B) / (A - B) of the
    // scan's range along the beam: B its start, A its end.
    const double b = m_transform.partStart();
    // With a start of 20 and a range of 100, the unfolded value 45 lies at (45 - 20) / 100, a
    // quarter of the way along.
    const double a = b + m_transform.partRange();
    QList<double> pixels;
    for (double w : m_transform.unfoldList(values))
        pixels.append(fractionToPixel((w - b) / (a - b)));
    return pixels;
}

void Ruler::foldedTickLists(double step, double start, double end, QList<double> &majors, QList<double> &majorPixels,
                            QList<double> &minors, QList<double> &minorPixels)
{
    majors = cachedTickValues(step, start, end, true);
    majorPixels = unfoldedPixels(majors);
    const double smallest =
        m_unitCode == Unit::Inch ? rulerscale::kSmallestInchMinorStep : rulerscale::kSmallestMinorStep;
    // A major step of 10 gives minors of 1, but a step of 2 gives 0.5 instead of 0.2, so that they
    // don't crowd.
    const double minorStep = std::max(step / rulerscale::kMinorTenths, smallest);
    minors.clear();
    minorPixels.clear();
    // A fold shorter than one minor step has no room for minors. Both lists stay empty and only
    // the majors are drawn.
    if (m_transform.offset() < minorStep)
        return;
    minors = tickValues(minorStep, start, end, false);
    minorPixels = unfoldedPixels(minors);
}
