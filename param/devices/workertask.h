#pragma once

#include <QBasicTimer> // held by value
#include <QObject>     // base class

namespace hmi {
namespace param {

// A small object of the device worker thread that may act on a timer. Every
// live task is in one global list, in creation order; the list has no lock
// of its own: the worker thread fills it before it reports that it has
// started, and the starter reads it only after that.
class WorkerTask : public QObject
{
    Q_OBJECT

public:
    // With an interval other than 0 the task ticks every interval
    // milliseconds in the thread it is built in.
    WorkerTask(QObject *parent, const QString &name, int interval);
    ~WorkerTask() override;

    // Calls start on every task, over a copy of the list.
    static void startAll();

    virtual void start() = 0;
    virtual void tick();

protected slots:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
};

// Schedules every task for deletion in its own thread.
void deleteLaterAll();

} // namespace param
} // namespace hmi
