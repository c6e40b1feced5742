#include "testthread.h"

#include <exception>
#include <thread>
#include <utility>

TestThread::TestThread(std::function<void()> body)
    : m_body(std::move(body))
{
    if (pthread_create(&m_thread, nullptr, &TestThread::run, this) != 0)
        std::terminate();
}

TestThread::~TestThread()
{
    if (!m_joined && !m_done.load())
        pthread_cancel(m_thread);
    join();
}

void *TestThread::run(void *self)
{
    auto *thread = static_cast<TestThread *>(self);
    thread->m_body();
    thread->m_done.store(true);
    return nullptr;
}

bool TestThread::finishesWithin(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_done.load()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    join();
    return true;
}

bool TestThread::cancelAndJoin()
{
    pthread_cancel(m_thread);
    join();
    return m_result == PTHREAD_CANCELED;
}

void TestThread::join()
{
    if (m_joined)
        return;
    pthread_join(m_thread, &m_result);
    m_joined = true;
}

int tryLockElsewhere(pthread_mutex_t *mutex)
{
    int rc = -1;
    std::thread probe([&] {
        rc = pthread_mutex_trylock(mutex);
        if (rc == 0)
            pthread_mutex_unlock(mutex);
    });
    probe.join();
    return rc;
}
