#include "config/layers/steprateestimator.h"

#include <QMutexLocker>
#include <QTimer>

StepRateEstimator::StepRateEstimator(QObject *parent, bool start)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(false);
    m_timer->setInterval(intervalMs);
    if (start) {
        connect(m_timer, &QTimer::timeout, this, &StepRateEstimator::slotReset);
        m_timer->start();
    }
}

StepRateEstimator::~StepRateEstimator()
{
    m_timer->stop();
    delete m_timer;
}

void StepRateEstimator::recordMaximum(quint64 count)
{
    if (count == 0)
        return;
    QMutexLocker locker(&m_mutex);
    if (m_first) {
        m_count = count;
        m_first = false;
    } else if (count > m_count) {
        m_count = count;
    }
}

double StepRateEstimator::rate() const
{
    QMutexLocker locker(&m_mutex);
    // A scale not above 0 gives no finite rate.
    if (m_count == 0 || !(m_scale > 0.0))
        return 0.0;
    return rateConstant / (double(m_count) * m_scale);
}

void StepRateEstimator::setScale(double scale)
{
    QMutexLocker locker(&m_mutex);
    m_scale = scale;
}

double StepRateEstimator::scale() const
{
    QMutexLocker locker(&m_mutex);
    return m_scale;
}

quint64 StepRateEstimator::count() const
{
    QMutexLocker locker(&m_mutex);
    return m_count;
}

bool StepRateEstimator::isFirst() const
{
    QMutexLocker locker(&m_mutex);
    return m_first;
}

void StepRateEstimator::slotReset()
{
    QMutexLocker locker(&m_mutex);
    m_first = true;
}
