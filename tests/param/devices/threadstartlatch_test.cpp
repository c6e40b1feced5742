/*
 * Checks that a ThreadStartLatch holds the starting thread until the worker marks it, and hands
 * over the worker's failure text. The starter waits in waitUntilMarked() while a second thread
 * calls either markStarted() or markFailed(). The mutex must be free again once both threads are
 * through, which a third thread probes.
 */
#include "param/devices/threadstartlatch.h"

#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <chrono>
#include <future>
#include <pthread.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

struct LatchOutcome
{
    const char *name;
    // Null: the worker marks the latch started.
    QString failure;
};

class ThreadStartLatchTest : public testing::TestWithParam<LatchOutcome>
{
};

// pthread_mutex_trylock from another thread: 0 when nobody holds the mutex.
int tryLockLatchElsewhere(ThreadStartLatch &latch)
{
    // Stays -1 unless the other thread ran. The probe needs a thread of its own, since trying a
    // mutex from the thread that holds it says nothing about other threads.
    int rc = -1;
    std::thread other([&] {
        rc = pthread_mutex_trylock(latch.mutex().handle());
        if (rc == 0)
            pthread_mutex_unlock(latch.mutex().handle());
    });
    other.join();
    return rc;
}

} // namespace

TEST_P(ThreadStartLatchTest, starterWaitsForTheWorkersMarkAndGetsItsFailureText)
{
    const QString failure = GetParam().failure;
    ThreadStartLatch latch;
    // The async policy forces a real thread. A deferred call would not start until get(), and
    // wait_for() would report it as deferred instead of timed out.
    std::future<QString> starter = std::async(std::launch::async, [&] { return latch.waitUntilMarked(); });
    EXPECT_EQ(starter.wait_for(30ms), std::future_status::timeout) << "returned before the mark";

    std::thread worker([&] {
        if (failure.isNull())
            latch.markStarted();
        else
            latch.markFailed(failure);
    });
    worker.join();
    ASSERT_EQ(starter.wait_for(5s), std::future_status::ready);
    // A successful start yields an empty text, so callers can tell failure by the text alone.
    EXPECT_EQ(starter.get(), failure.isNull() ? QString() : failure);
    EXPECT_EQ(tryLockLatchElsewhere(latch), 0) << "the mark kept the mutex";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ThreadStartLatchTest,
                         testing::Values(LatchOutcome{"started", QString()},
                                         LatchOutcome{"failed", QStringLiteral("Cannot open the device port")}),
                         [](const testing::TestParamInfo<LatchOutcome> &info) { return std::string(info.param.name); });
