#pragma once

#include <QMutex>  // member
#include <QObject> // base class

class QTimer;

// Turns the largest count of frames seen per update in the last interval
// into a rate: the view collection of a file records each new frame record's
// count, and every 2000 ms the next count starts a new maximum. Counts may
// come from another thread than the one whose timer ends the intervals.
class StepRateEstimator : public QObject
{
    Q_OBJECT

public:
    // The constant that the rate divides.
    static constexpr double rateConstant = 1000.0;
    static constexpr int intervalMs = 2000;

    // With start, the interval timer runs from now on.
    StepRateEstimator(QObject *parent, bool start);
    ~StepRateEstimator() override;

    // A count of 0 is ignored; the first count of an interval replaces the
    // maximum, later ones raise it.
    void recordMaximum(quint64 count);
    // 0 before any count and while the scale is not above 0; else
    // rateConstant / (count x scale).
    double rate() const;
    void setScale(double scale);

    double scale() const;
    quint64 count() const;
    bool isFirst() const;
    const QTimer *timer() const { return m_timer; }

public slots:
    // The next recorded count starts the maximum again.
    void slotReset();

private:
    mutable QMutex m_mutex;
    double m_scale = rateConstant;
    quint64 m_count = 0;
    bool m_first = true;
    QTimer *m_timer;
};
