#pragma once

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <functional>

// A POSIX thread that runs a test's body, so that tests stay bounded in time:
// a body still blocked when the thread is destroyed is cancelled and joined.
class TestThread
{
public:
    explicit TestThread(std::function<void()> body);
    ~TestThread();

    TestThread(const TestThread &) = delete;
    TestThread &operator=(const TestThread &) = delete;

    // Whether the body returns within the timeout.
    bool finishesWithin(std::chrono::milliseconds timeout);
    // Cancels the thread and joins it; true when it ended by the cancellation.
    bool cancelAndJoin();

private:
    static void *run(void *self);
    void join();

    std::function<void()> m_body;
    std::atomic<bool> m_done{false};
    pthread_t m_thread;
    bool m_joined = false;
    void *m_result = nullptr;
};

// Runs on a thread of its own and gives the result of pthread_mutex_trylock
// there: 0 when no thread holds the mutex (it is unlocked again), EBUSY when
// one does.
int tryLockElsewhere(pthread_mutex_t *mutex);
