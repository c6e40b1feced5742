/*
 * Checks how WorkerTasks are started, ticked and deleted as a group. Tasks are known to startAll()
 * from construction to destruction without being registered by the caller, so each test must leave
 * none behind for the next. CountingTask writes its name to a shared list on start and counts its
 * ticks, which shows both order and number.
 */
#include "param/devices/workertask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimerEvent>

#include <memory>

using hmi::param::WorkerTask;

namespace {

class CountingTask : public WorkerTask
{
public:
    CountingTask(QStringList *started, const QString &name, int interval = 0)
        : WorkerTask(nullptr, name, interval)
        , m_started(started)
    {
    }

    void start() override { *m_started << objectName(); }
    void tick() override { ++ticks; }

    int ticks = 0;

private:
    QStringList *m_started;
};

// Timers fire only while events are processed, so a plain sleep would never produce a tick. Each
// call is limited to 5 ms so that the clock is checked often.
void processEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(WorkerTaskTest, startAllStartsTheLiveTasksInCreationOrder)
{
    QStringList started;
    WorkerTask::startAll();
    EXPECT_TRUE(started.isEmpty());

    auto first = std::make_unique<CountingTask>(&started, QStringLiteral("first"));
    auto gone = std::make_unique<CountingTask>(&started, QStringLiteral("gone"));
    auto last = std::make_unique<CountingTask>(&started, QStringLiteral("last"));
    // Destroyed between two live tasks, it must drop out of the group without disturbing the order
    // of the others.
    gone.reset();
    WorkerTask::startAll();
    EXPECT_EQ(started, (QStringList{"first", "last"}));
}

TEST(WorkerTaskTest, onlyATaskWithAnIntervalTicks)
{
    QStringList started;
    CountingTask still(&started, QStringLiteral("still"), 0);
    CountingTask ticking(&started, QStringLiteral("ticking"), 5);
    processEventsFor(60);
    EXPECT_EQ(still.ticks, 0);
    // Only a lower bound is checked, as the number of ticks within 60 ms depends on the load of
    // the machine.
    EXPECT_GT(ticking.ticks, 0);
}

TEST(WorkerTaskTest, aForeignTimerEventDoesNotTick)
{
    QStringList started;
    CountingTask task(&started, QStringLiteral("task"), 0);
    // The timer belongs to the same object but is not its interval timer, so the task has to
    // compare ids. The event is sent by hand, long before the 1000 ms are over.
    QTimerEvent foreign(task.startTimer(1000));
    QCoreApplication::sendEvent(&task, &foreign);
    EXPECT_EQ(task.ticks, 0);
}

TEST(WorkerTaskTest, deleteLaterAllDeletesEveryTaskAtTheNextDeferredDeletion)
{
    QStringList started;
    QPointer<CountingTask> a = new CountingTask(&started, QStringLiteral("a"));
    QPointer<CountingTask> b = new CountingTask(&started, QStringLiteral("b"));
    hmi::param::deleteLaterAll();
    // The tasks are only marked for deletion so far; the QPointers turn null when the deferred
    // delete events are delivered below.
    EXPECT_FALSE(a.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    WorkerTask::startAll();
    EXPECT_TRUE(started.isEmpty());
}

} // namespace
