#pragma once

#include "param/devices/threadstartlatch.h" // held by value

#include <QThread> // base class

// The thread of the worker tasks. It creates the hardware publisher, reports
// through its start latch that it runs, and then runs its event loop until it
// is told to quit; it never touches the parameter tree, so its starter may
// wait for it while holding the parameter lock.
class DeviceWorkerThread : public QThread
{
    Q_OBJECT

public:
    DeviceWorkerThread();

    ThreadStartLatch &startLatch() { return m_latch; }

protected:
    void run() override;

private:
    ThreadStartLatch m_latch;
};

// Starts the one device worker thread at low priority and returns once it
// runs; a worker left from an earlier start is stopped first. Throws
// HException (code 5) when the thread fails on its way up.
void startDeviceWorker();
// The running device worker thread; null before the start and after the stop.
DeviceWorkerThread *deviceWorkerThread();
// Ends the worker's event loop, waits for the thread and deletes it; its
// tasks go with it. Does nothing when no worker runs.
void stopDeviceWorker();
