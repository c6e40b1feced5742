#pragma once

#include "support/posixmonitor.h" // base class

#include <QString>

// Tells the thread that started a worker thread that the worker is up, or
// that it failed on its way up, so that the starter never waits for ever.
class ThreadStartLatch : public PosixMonitor
{
public:
    ThreadStartLatch();

    // Called once by the worker thread; wakes every waiter.
    void markStarted();
    // The failure text must not be empty.
    void markFailed(const QString &failure);

    // Blocks until the worker has marked the latch; returns the worker's
    // failure text, empty when it started.
    QString waitUntilMarked();

private:
    void mark(bool started, const QString &failure);

    bool m_started = false;
    QString m_failure;
};
