#pragma once

#include "config/processing/curve.h"

#include <QVector>

// A curve of reference amplitudes (positive values) at sample indexes that
// gives a value for every sample of the scan: straight lines, one Gaussian
// through three points, or Gaussians blended from one triple of points to
// the next. It derives up to three channel curves, each the main curve times
// a channel factor, and marks the sample indexes from which one more gain
// step raises the displayed amplitude. Its sample axis supplies the sample
// count, the gain range and the curve settings.
class FittedCurve : public Curve
{
public:
    static constexpr int kSampleLimit = 8192;
    static constexpr int kChannelLimit = 3;
    // Entries of the per-sample vectors that hold no value.
    static constexpr double kNoValue = -1.0;
    // The gain of one step, in decibels, and the amplitude below which a
    // step begins.
    static constexpr double kStepGain = 6.0;
    static constexpr double kStepThreshold = 20.0;

    FittedCurve(int id, const QSharedPointer<SampleAxis> &sampleAxis, CurveListener *listener);
    ~FittedCurve() override;

    void removePoint(int position) override;
    void setPoints(const CurvePointList &points) override;
    // A blend, a gain offset or a change of the fit rule refits the curve.
    void postChange() override;
    // The gain steps follow the curve.
    void postRefresh() override;
    void afterLoad() override;

    // Fits the main curve again, then the gain steps.
    void refresh();
    // The fit, then every channel in use.
    void refreshAll();
    void clear();
    virtual void updateChannel(int channel);
    void refreshChannels();
    // Empties the channels from the given one on and uses only those below.
    void truncateChannels(int first);
    void computeGainSteps();

    const QVector<double> &fittedValues() const { return m_fittedValues; }
    const QList<int> &stepIndexes() const { return m_stepIndexes; }
    const QVector<double> &channelValues(int channel) const;
    const CurvePointList &channelPoints(int channel) const;
    int channelCount() const { return m_channelCount; }
    double channelFactor(int channel) const;
    // The amplification in force at a sample index: one step factor for
    // every step index at or before it.
    double stepFactorAt(int sampleIndex) const;
    int clampSampleIndex(int sampleIndex) const;

    // The blended Gaussian fit of any point list into a vector of
    // kSampleLimit entries; fewer than three points empty the vector.
    void fitGaussianSegments(const CurvePointList &points, QVector<double> &values) const;

    // The step factor: the linear factor of one step's gain.
    static double stepFactor();

protected:
    CurvePointList &mutableChannelPoints(int channel) { return m_channelPoints[channel & 0xff]; }
    QVector<double> &mutableChannelValues(int channel) { return m_channelValues[channel & 0xff]; }

private:
    void fitLinear(const CurvePointList &points, int n);
    void fitOneGaussian(const CurvePointList &points, int n);
    // The last index that a fit writes: below the sample count and the limit.
    int lastWritableIndex(int n) const;

    quint8 m_channelCount;
    QVector<double> m_fittedValues;
    QVector<QVector<double>> m_channelValues;
    QList<int> m_stepIndexes;
    QVector<CurvePointList> m_channelPoints;
};

// The coefficients of y = A x² + B x + C through three points of distinct x.
struct Parabola
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;

    double at(double x) const { return a * x * x + b * x + c; }
};
Parabola fitParabola(double x1, double y1, double x2, double y2, double x3, double y3);

// Every entry becomes the no-value constant; the size stays.
void fillWithNoValue(QVector<double> &values);
