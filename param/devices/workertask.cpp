#include "param/devices/workertask.h"

#include <QList>
#include <QTimerEvent>

namespace hmi {
namespace param {

namespace {

QList<WorkerTask *> &tasks()
{
    static QList<WorkerTask *> list;
    return list;
}

} // namespace

WorkerTask::WorkerTask(QObject *parent, const QString &name, int interval)
    : QObject(parent)
{
    setObjectName(name);
    if (interval != 0)
        m_timer.start(interval, this);
    tasks().append(this);
}

WorkerTask::~WorkerTask()
{
    m_timer.stop();
    tasks().removeAll(this);
}

void WorkerTask::startAll()
{
    const QList<WorkerTask *> all = tasks();
    for (WorkerTask *task : all)
        task->start();
}

void WorkerTask::tick()
{
}

void WorkerTask::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

void deleteLaterAll()
{
    const QList<WorkerTask *> all = tasks();
    for (WorkerTask *task : all)
        task->deleteLater();
}

} // namespace param
} // namespace hmi
