#pragma once

#include <QMutex>  // member
#include <QObject> // base class

class QTimer;

// Turns the largest count that frames report within an interval of 2 s into
// a rate: the rate constant divided by that count times the scale. The first
// count after each interval starts the maximum afresh. Counts may come from
// another thread than the one whose timer ends the intervals.
class StepRateEstimator : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 2000;

    // With start set the intervals run from now on; without, every count
    // ever recorded competes for the maximum.
    StepRateEstimator(QObject *parent, bool start);
    ~StepRateEstimator() override;

    // A count of 0 is ignored.
    void recordMaximum(quint64 count);
    // 0 before any count.
    double rate() const;
    void setScale(double scale);
    double scale() const;

public slots:
    // The next count starts the maximum of a new interval.
    void reset();

private:
    mutable QMutex m_mutex;
    double m_scale;
    quint64 m_count = 0;
    bool m_first = true;
    QTimer *m_timer;
};
