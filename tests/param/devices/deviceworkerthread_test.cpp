/*
 * Builds and removes the device list with its worker thread while other threads hold the parameter
 * lock. The fixture sets up two test hardware objects, which the worker publishes as entries of
 * the local device, and the tests read their names back. Where a reader thread competes for the
 * lock, a watchdog ends the process if the main thread stays blocked. Removal keeps one order: the
 * list, the worker, then the hardware objects.
 */
#include "common/paramtreefixture.h"

#include "common/testhclobject.h"

#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentrylist.h"
#include "param/devices/hardwarepublisher.h"

#include "hcl/hclpaths.h"

#include <QPointer>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using namespace hmi::param;

namespace {

// Ends the process when the guarded scope outlives its time: a deadlock
// then fails the run at once instead of hanging it.
class DeadlockWatchdog
{
public:
    explicit DeadlockWatchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate covers spurious wakeups and also a scope that ends before this thread
            // starts to wait: m_finished is then already true and the wait returns at once. A
            // false result means the limit passed with the flag still unset.
            if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                std::fprintf(stderr, "Deadlock: the device worker start did not finish in time\n");
                std::abort();
            }
        })
    {
    }

    ~DeadlockWatchdog()
    {
        {
            // Setting the flag under the mutex keeps the change from slipping in between the
            // predicate test and the sleep, where the wakeup would be lost. The mutex is released
            // before the notify, and the join keeps the members alive until the thread has left
            // them.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Has to stay the last member. Members are initialized in the order of declaration, and the
    // thread uses the other three as soon as it starts.
    std::thread m_thread;
};

class DeviceWorkerThreadTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(m_userFolder.isValid());
        // The user folder is pointed at the temporary directory before the hardware objects are
        // created, which keeps the tests apart from the user's real folder.
        ASSERT_TRUE(setHclUserFolderForTests(m_userFolder.path()));
        m_objects.push_back(std::make_unique<TestHclObject>(QStringLiteral("hcl_First"), QStringLiteral("Simulator")));
        m_objects.push_back(std::make_unique<TestHclObject>(QStringLiteral("hcl_Second"), QStringLiteral("Simulator")));
    }

    void TearDown() override
    {
        ParamSys::destroyDeviceList();
        // The worker must be gone before m_objects is cleared, so that none of its tasks can still
        // be reading the hardware objects.
        stopDeviceWorker();
        m_objects.clear();
        ParamTreeTest::TearDown();
    }

    QStringList publishedNames()
    {
        ParamLocker locker;
        QStringList names;
        for (const Param *entry : ParamSys::localDevice()->hardwareEntries()->children())
            names << entry->objectName();
        // Sorted, so that the comparisons do not depend on the order in which the entries were
        // published.
        names.sort();
        return names;
    }

    QTemporaryDir m_userFolder;
    std::vector<std::unique_ptr<TestHclObject>> m_objects;
};

TEST_F(DeviceWorkerThreadTest, startsPublishesAndStopsWithItsTasks)
{
    ParamSys::createDeviceList(root(), QStringLiteral("dev"));
    EXPECT_EQ(publishedNames(), (QStringList{"hcl_First", "hcl_Second"}));

    // A QPointer turns null when its object is deleted. That shows further down that stopping
    // destroys the worker and its publisher and does not merely end the thread.
    QPointer<DeviceWorkerThread> worker = deviceWorkerThread();
    ASSERT_FALSE(worker.isNull());
    EXPECT_TRUE(worker->isRunning());
    QPointer<HardwarePublisher> publisher = worker->findChild<HardwarePublisher *>();
    ASSERT_FALSE(publisher.isNull());
    // Qt requires a child object to live in the same thread as its parent, and the publisher is a
    // child of the worker.
    EXPECT_EQ(publisher->thread(), worker.data());

    stopDeviceWorker();
    EXPECT_TRUE(worker.isNull());
    EXPECT_TRUE(publisher.isNull());
    EXPECT_EQ(deviceWorkerThread(), nullptr);
    // No task is left to publish a second time.
    WorkerTask::startAll();
    EXPECT_EQ(publishedNames(), (QStringList{"hcl_First", "hcl_Second"}));
}

TEST_F(DeviceWorkerThreadTest, waitsForAReaderThatHoldsTheLockWithoutDeadlock)
{
    std::atomic<bool> holding{false};
    // -1 means that nothing was read yet, so a reader that never reached the count cannot pass for
    // one that saw 0 children.
    std::atomic<int> readerSawChildren{-1};
    std::thread reader([&] {
        ParamLocker locker;
        holding = true;
        // Still holding it while the main thread asks for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        readerSawChildren = ParamSys::rootNode()->childCount();
    });
    // Waits until the reader really has the lock; otherwise the list could be built first and the
    // two threads would never compete.
    while (!holding)
        std::this_thread::yield();

    {
        DeadlockWatchdog watchdog(std::chrono::seconds(30));
        ParamSys::createDeviceList(root(), QStringLiteral("dev"));
    }
    reader.join();
    // The reader finished before the list could be built.
    EXPECT_EQ(readerSawChildren, 0);
    EXPECT_EQ(publishedNames(), (QStringList{"hcl_First", "hcl_Second"}));
}

TEST_F(DeviceWorkerThreadTest, repeatedStartsAndStopsRaceNoReaderIntoADeadlock)
{
    std::atomic<bool> stop{false};
    std::atomic<int> halfBuiltLists{0};
    std::thread reader([&] {
        while (!stop) {
            ParamLocker locker;
            // The list is built and taken down within one hold of the lock.
            const Param *list = ParamSys::rootNode()->findChild(QStringLiteral("dev"));
            // A visible list must have exactly one child, the local device. Another count would
            // mean that the lock was released between adding the list and filling it, or halfway
            // through its removal. The reader only counts such cases, and the main thread checks
            // the total after the join.
            if (list && list->childCount() != 1)
                ++halfBuiltLists;
        }
    });

    {
        DeadlockWatchdog watchdog(std::chrono::seconds(60));
        for (int round = 0; round < 10; ++round) {
            // Each round ends with the worker stopped, so the next one has to start a new thread
            // and publish both names again.
            ParamSys::createDeviceList(root(), QStringLiteral("dev"));
            EXPECT_EQ(publishedNames().size(), 2) << round;
            ParamSys::destroyDeviceList();
            stopDeviceWorker();
        }
    }
    // Ends the reader's loop; without it the join would wait forever.
    stop = true;
    reader.join();
    EXPECT_EQ(halfBuiltLists, 0);
}

} // namespace
