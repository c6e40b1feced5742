#include "param/devices/deviceworkerthread.h"

#include "param/devices/hardwarepublisher.h"

#include "support/hexception.h"

#include <QCoreApplication>

#include <exception>

namespace {

DeviceWorkerThread *g_worker = nullptr;

} // namespace

DeviceWorkerThread::DeviceWorkerThread()
    : QThread(nullptr)
{
    setObjectName(QStringLiteral("DevWorkThread"));
}

void DeviceWorkerThread::run()
{
    // Nothing here may take the parameter lock before the latch is marked:
    // the starter holds it while it waits.
    try {
        hmi::param::createHardwarePublisher(this);
    } catch (const HException &failure) {
        m_latch.markFailed(failure.message());
        return;
    } catch (const std::exception &failure) {
        m_latch.markFailed(QString::fromLocal8Bit(failure.what()));
        return;
    }
    m_latch.markStarted();
    exec();
    hmi::param::deleteLaterAll();
}

void startDeviceWorker()
{
    stopDeviceWorker();
    auto *worker = new DeviceWorkerThread;
    worker->moveToThread(worker);
    worker->start(QThread::LowPriority);
    const QString failure = worker->startLatch().waitUntilMarked();
    if (!failure.isEmpty()) {
        worker->wait();
        delete worker;
        throw HException(
            QCoreApplication::translate("DeviceWorkerThread", "The device worker thread could not start: %1")
                .arg(failure),
            HException::Internal);
    }
    g_worker = worker;
}

DeviceWorkerThread *deviceWorkerThread()
{
    return g_worker;
}

void stopDeviceWorker()
{
    if (!g_worker)
        return;
    g_worker->quit();
    g_worker->wait();
    delete g_worker;
    g_worker = nullptr;
}
