#include "config/processing/fittedcurve.h"

#include "config/processing/curvelistener.h"
#include "config/processing/sampleaxis.h"

#include "param/core/paramlocker.h"

#include <algorithm>
#include <cmath>

namespace fittedcurve {

// The amplification before the first step.
constexpr double kFirstStepFactor = 1.0;
// The channel factors are percentages of the main curve.
constexpr double kChannelScale = 0.01;

Parabola logParabola(const CurvePointList &points, int first)
{
    const CurvePoint &p = points.at(first);
    const CurvePoint &q = points.at(first + 1);
    const CurvePoint &r = points.at(first + 2);
    return fitParabola(p.sampleIndex, std::log(p.value), q.sampleIndex, std::log(q.value), r.sampleIndex,
                       std::log(r.value));
}

} // namespace fittedcurve

Parabola fitParabola(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double h = (x2 - x3) * x1 * x1 + (x3 - x1) * x2 * x2 + (x1 - x2) * x3 * x3;
    Parabola p;
    p.a = ((x2 - x3) * y1 + (x3 - x1) * y2 + (x1 - x2) * y3) / h;
    p.b = -((x2 * x2 - x3 * x3) * y1 + (x3 * x3 - x1 * x1) * y2 + (x1 * x1 - x2 * x2) * y3) / h;
    p.c = (x3 * x3 * (x1 * y2 - x2 * y1) + x1 * x1 * (x2 * y3 - x3 * y2) - x2 * x2 * (x1 * y3 - x3 * y1)) / h;
    return p;
}

void fillWithNoValue(QVector<double> &values)
{
    std::fill(values.begin(), values.end(), FittedCurve::kNoValue);
}

FittedCurve::FittedCurve(int id, const QSharedPointer<SampleAxis> &sampleAxis, CurveListener *listener)
    : Curve(id, sampleAxis, listener)
    , m_channelCount(quint8(std::clamp(sampleAxis->channelCount(), 0, kChannelLimit)))
    , m_fittedValues(kSampleLimit, kNoValue)
    , m_channelValues(kChannelLimit, QVector<double>(kSampleLimit, kNoValue))
    , m_channelPoints(kChannelLimit)
{
}

FittedCurve::~FittedCurve() = default;

double FittedCurve::stepFactor()
{
    return gainFactor(kStepGain);
}

int FittedCurve::lastWritableIndex(int n) const
{
    return std::min(n, int(kSampleLimit)) - 1;
}

int FittedCurve::clampSampleIndex(int sampleIndex) const
{
    const int n = int(std::min(sampleAxis()->sampleCount(), unsigned(kSampleLimit)));
    return std::min(sampleIndex, lastWritableIndex(n));
}

void FittedCurve::fitLinear(const CurvePointList &points, int n)
{
    const int last = lastWritableIndex(n);
    for (int k = 0; k + 1 < points.size(); ++k) {
        const CurvePoint &p = points.at(k);
        const CurvePoint &q = points.at(k + 1);
        const double slope = (q.value - p.value) / double(q.sampleIndex - p.sampleIndex);
        for (int j = std::max(p.sampleIndex, 0); j <= std::min(q.sampleIndex, last); ++j)
            m_fittedValues[j] = slope * double(j - p.sampleIndex) + p.value;
    }
}

void FittedCurve::fitOneGaussian(const CurvePointList &points, int n)
{
    const Parabola g = fittedcurve::logParabola(points, 0);
    const int last = std::min(points.at(2).sampleIndex, lastWritableIndex(n));
    for (int j = std::max(points.at(0).sampleIndex, 0); j <= last; ++j)
        m_fittedValues[j] = std::exp(g.at(j));
}

void FittedCurve::fitGaussianSegments(const CurvePointList &points, QVector<double> &values) const
{
    const int m = points.size();
    if (m < 3) {
        values = QVector<double>();
        return;
    }
    if (values.size() != kSampleLimit)
        values = QVector<double>(kSampleLimit, kNoValue);
    auto index = [&points](int k) { return points.at(k).sampleIndex; };
    Parabola g = fittedcurve::logParabola(points, 0);
    for (int j = std::max(index(0), 0); j <= clampSampleIndex(index(1)); ++j)
        values[j] = std::exp(g.at(j));
    for (int k = 1; k < m - 2; ++k) {
        const Parabola previous = g;
        g = fittedcurve::logParabola(points, k);
        const double span = double(index(k + 1) - index(k));
        for (int j = std::max(index(k) + 1, 0); j <= clampSampleIndex(index(k + 1)); ++j)
            values[j] =
                (double(index(k + 1) - j) * std::exp(previous.at(j)) + double(j - index(k)) * std::exp(g.at(j))) / span;
    }
    for (int j = std::max(index(m - 2), 0); j <= clampSampleIndex(index(m - 1)); ++j)
        values[j] = std::exp(g.at(j));
}

void FittedCurve::refresh()
{
    fillWithNoValue(m_fittedValues);
    for (QVector<double> &channel : m_channelValues)
        fillWithNoValue(channel);
    const CurvePointList &list = points();
    if (list.size() > 1) {
        hmi::param::ParamLocker locker;
        const int n = int(std::min(sampleAxis()->sampleCount(), unsigned(kSampleLimit)));
        if (sampleAxis()->linearFit() || list.size() == 2)
            fitLinear(list, n);
        else if (list.size() == 3)
            fitOneGaussian(list, n);
        else
            fitGaussianSegments(list, m_fittedValues);
    }
    postRefresh();
}

void FittedCurve::refreshAll()
{
    refresh();
    refreshChannels();
}

void FittedCurve::removePoint(int position)
{
    removePointAt(position);
    refreshAll();
    if (listener())
        listener()->pointsRemoved(id());
}

void FittedCurve::clear()
{
    clearPoints();
    refreshAll();
    if (listener())
        listener()->pointsRemoved(id());
}

void FittedCurve::setPoints(const CurvePointList &points)
{
    Curve::setPoints(points);
    refreshAll();
}

void FittedCurve::postChange()
{
    refreshAll();
}

void FittedCurve::postRefresh()
{
    computeGainSteps();
}

void FittedCurve::afterLoad()
{
    refreshAll();
}

void FittedCurve::computeGainSteps()
{
    m_stepIndexes.clear();
    hmi::param::ParamLocker locker;
    if (!sampleAxis()->stepsEnabled())
        return;
    double lower = 0.0;
    double upper = 0.0;
    sampleAxis()->gainRange(id(), &lower, &upper);
    if (kStepGain > upper)
        return;
    const int n = int(std::min(sampleAxis()->sampleCount(), unsigned(kSampleLimit)));
    const double factor = stepFactor();
    double e = fittedcurve::kFirstStepFactor;
    double total = 0.0;
    for (int j = 0; j < n; ++j) {
        const double value = m_fittedValues.at(j);
        if (value == kNoValue || !(value * e < kStepThreshold))
            continue;
        m_stepIndexes.append(j);
        total += kStepGain;
        if (upper < total + kStepGain)
            return;
        e *= factor;
    }
}

double FittedCurve::stepFactorAt(int sampleIndex) const
{
    double f = fittedcurve::kFirstStepFactor;
    for (int step : m_stepIndexes) {
        if (step > sampleIndex)
            break;
        f *= stepFactor();
    }
    return f;
}

const QVector<double> &FittedCurve::channelValues(int channel) const
{
    return m_channelValues.at(channel & 0xff);
}

const CurvePointList &FittedCurve::channelPoints(int channel) const
{
    return m_channelPoints.at(channel & 0xff);
}

double FittedCurve::channelFactor(int channel) const
{
    return sampleAxis()->channelFactor(channel & 0xff);
}

void FittedCurve::updateChannel(int channel)
{
    const int i = channel & 0xff;
    if (i >= kChannelLimit)
        return;
    const double scale = channelFactor(i) * fittedcurve::kChannelScale;
    CurvePointList &channelList = m_channelPoints[i];
    channelList.clear();
    const CurvePointList &main = points();
    channelList.reserve(main.size());
    for (const CurvePoint &point : main)
        channelList.append(CurvePoint{point.position, point.sampleIndex, point.value * scale});
    if (main.isEmpty())
        return;
    QVector<double> &values = m_channelValues[i];
    const int last = std::min(values.size() - 1, main.last().sampleIndex);
    for (int j = std::max(main.first().sampleIndex, 0); j <= last; ++j) {
        if (m_fittedValues.at(j) >= 0.0)
            values[j] = m_fittedValues.at(j) * scale;
    }
}

void FittedCurve::refreshChannels()
{
    for (int i = 0; i < m_channelCount; ++i)
        updateChannel(i);
}

void FittedCurve::truncateChannels(int first)
{
    const int s = std::clamp(first, 0, int(kChannelLimit));
    for (int i = s; i < m_channelCount; ++i)
        m_channelPoints[i].clear();
    m_channelCount = quint8(s);
    refreshChannels();
}
