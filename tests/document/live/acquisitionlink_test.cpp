// The live side of an open file as views and panels reach it: cursors found
// in the second list first, frames handed to receivers of the link's thread
// and of other threads once per registration, the last frame kept, and the
// position set in one transaction and followed by every data view.
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/acquisitionlink.h"
#include "document/live/acquisitionmode.h"
#include "document/live/framerecorder.h"

#include "config/preferences.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramexception.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/prevalidation.h"

#include "document/testlocaldevice.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"
#include "common/waituntil.h"

#include "support/productprofile.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Keeps each frame it is handed and counts them. One test moves it to a worker thread, where the
// slot runs while the test thread reads, so both sides go through the mutex. Since the class is
// declared in a source file, its Q_OBJECT code comes from the moc include at the end.
class FrameCounter : public QObject
{
    Q_OBJECT

public:
    int count() const
    {
        QMutexLocker locker(&m_mutex);
        return m_frames.size();
    }
    // With no frame taken yet this gives an empty buffer, because last() on an empty list is not
    // allowed.
    SharedFrameBuffer last() const
    {
        QMutexLocker locker(&m_mutex);
        return m_frames.isEmpty() ? SharedFrameBuffer() : m_frames.last();
    }
    // Gains one permit per frame taken. A test can thus wait for a delivery in another thread, and
    // a tryAcquire that times out shows that no further frame came.
    QSemaphore received;

public slots:
    void takeFrame(const SharedFrameBuffer &frame)
    {
        {
            // The frame is stored before the permit is released, so whoever acquires the permit
            // finds it through last(). The inner scope drops the mutex first, so the woken thread
            // need not wait for it.
            QMutexLocker locker(&m_mutex);
            m_frames.append(frame);
        }
        received.release();
    }

private:
    mutable QMutex m_mutex;
    QList<SharedFrameBuffer> m_frames;
};

class AcquisitionLinkTest : public ParamTreeTest
{
protected:
    // The order matters: the device is given the folder's path, and the file is appended to a list
    // that must exist by then. The dynamic_cast leaves link null if the data source is of another
    // type, which is why many tests begin by checking it.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // Acquiring needs a valid configuration, which needs its product and
        // a hardware profile; recording needs a data folder.
        ASSERT_TRUE(profiles.write(currentProductId()));
        ASSERT_TRUE(folder.isValid());
        device.reset(new TestLocalDevice(root(), folder.path()));
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
    }
    // Takes things down in the reverse order of SetUp: the file list with its file goes before the
    // preferences and the device, and the parameter tree they were made under goes last.
    void TearDown() override
    {
        destroyFileList();
        destroyPreferences();
        device.reset();
        ParamTreeTest::TearDown();
    }

    // The number given here is what size() of the buffer reports later, not the 64 bytes of
    // content: frameOf(2) holds 64 times 'c' and has size() 2. The tests use this to tell frames
    // apart.
    static SharedFrameBuffer frameOf(quint64 number)
    {
        return SharedFrameBuffer::create(number, QByteArray(64, char('a' + number)));
    }

    TemporaryProfileFolder profiles;
    QTemporaryDir folder;
    // Declared after the folder, so that the device is destroyed before the folder it was given,
    // even if TearDown did not reset it.
    std::unique_ptr<TestLocalDevice> device;
    FileNode *file = nullptr;
    AcquisitionLink *link = nullptr;
};

// The name "both" exists in each list, so only the order of the search decides which cursor is
// found. "only" shows that the first list is still searched, and a name in neither list throws
// instead of giving null.
TEST_F(AcquisitionLinkTest, aCursorIsTakenFromTheSecondListFirst)
{
    ASSERT_NE(link, nullptr);
    ParamLocker locker;
    Param *first = link->cursors()->createElement(QStringLiteral("both"), QString());
    Param *second = link->moreCursors()->createElement(QStringLiteral("both"), QString());
    Param *only = link->cursors()->createElement(QStringLiteral("only"), QString());
    ASSERT_NE(first, second);
    EXPECT_EQ(link->findCursor(QStringLiteral("both")), second);
    EXPECT_EQ(link->findCursor(QStringLiteral("only")), only);
    EXPECT_THROW(link->findCursor(QStringLiteral("none")), hmi::param::ParamException);

    // Cursors of a listed file never fail a transaction; a scratch file's do.
    FileNode scratch(nullptr, QStringLiteral("scratch"));
    // The scratch file has no parent and is in no list, and that is the difference which decides
    // the expected validation state of its cursor lists.
    for (FileNode *owner : {file, &scratch}) {
        const int expected = owner == file ? Param::DoNotValidate : Param::InheritValidation;
        EXPECT_EQ(owner->liveDataSource()->cursors()->secondEditState(), expected) << qPrintable(owner->objectName());
        EXPECT_EQ(owner->liveDataSource()->moreCursors()->secondEditState(), expected);
    }
}

TEST_F(AcquisitionLinkTest, aReceiverOfTheLinksThreadTakesEveryFrameOncePerRegistration)
{
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->lastFrame().isEmpty()) << "a viewed file has no frame";
    FrameCounter counter;
    EXPECT_TRUE(link->addFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    // Registering the same slot again also reports success but adds no second delivery: the count
    // below stays at 1, and a single removal is enough.
    EXPECT_TRUE(link->addFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));

    const SharedFrameBuffer frame = frameOf(1);
    link->distributeFrame(frame);
    // The test runs no event loop, so calls posted to the counter are delivered here. The count is
    // then right whether the link calls the slot directly or queues it.
    QCoreApplication::sendPostedEvents(&counter);
    ASSERT_EQ(counter.count(), 1);
    EXPECT_EQ(counter.last(), frame) << "the handle, not a copy of the bytes";
    EXPECT_EQ(link->lastFrame(), frame);
    // Equal addresses show that the kept frame shares its bytes with the one distributed.
    EXPECT_EQ(link->lastFrame().data().constData(), frame.data().constData());

    EXPECT_TRUE(link->removeFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    EXPECT_FALSE(link->removeFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    // With no receiver left the link still keeps the frame: the count stays at 1 while the last
    // frame becomes number 2.
    link->distributeFrame(frameOf(2));
    QCoreApplication::sendPostedEvents(&counter);
    EXPECT_EQ(counter.count(), 1);
    EXPECT_EQ(link->lastFrame().size(), 2u);
}

TEST_F(AcquisitionLinkTest, aReceiverOfAnotherThreadTakesTheFramesQueued)
{
    ASSERT_NE(link, nullptr);
    QThread worker;
    FrameCounter counter;
    // The counter moves before it is registered, so the link meets a receiver that already lives
    // in another thread. The worker's event loop then runs the queued slot calls.
    counter.moveToThread(&worker);
    worker.start();
    EXPECT_TRUE(link->addFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    EXPECT_TRUE(link->addFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    link->distributeFrame(frameOf(3));
    EXPECT_TRUE(counter.received.tryAcquire(1, 5000));
    // The first wait allows up to five seconds for the delivery. This one gives a second delivery
    // 100 ms to show up, which it would if the two registrations counted separately.
    EXPECT_FALSE(counter.received.tryAcquire(1, 100)) << "registered once";
    EXPECT_EQ(counter.last().size(), 3u);
    EXPECT_TRUE(link->removeFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    EXPECT_FALSE(link->removeFrameReceiver(&counter, SLOT(takeFrame(SharedFrameBuffer))));
    // A QThread must not be destroyed while it runs, so the thread is ended and waited for here.
    // Only then do the counter, which lives in it, and the thread object go out of scope.
    worker.quit();
    worker.wait();
}

TEST_F(AcquisitionLinkTest, bothPositionsChangeInOneTransaction)
{
    ASSERT_NE(link, nullptr);
    LayerMemberNode *position = link->position();
    ParamLocker locker;
    // The lock is held from here to the rejection, so both values are still pending when they are
    // read. One rejection takes both back to 0.0, which shows that neither had been committed by
    // itself.
    PairNode::setValues(*position, 12.5, -3.0);
    EXPECT_EQ(position->rawScanPosition()->value(), 12.5);
    EXPECT_EQ(position->rawIndexPosition()->value(), -3.0);
    hmi::param::ParamSys::rejectPendingChanges();
    EXPECT_EQ(position->rawScanPosition()->value(), 0.0);
    EXPECT_EQ(position->rawIndexPosition()->value(), 0.0);
}

TEST_F(AcquisitionLinkTest, theCurrentPositionSetsTheFlaggedValuesAndEveryDataViewFollows)
{
    ASSERT_NE(link, nullptr);
    ParamLocker locker;
    auto *first = dynamic_cast<DataViewParams *>(link->views()->append(DataViewParams::typeName()));
    // A 3D view stands between the two data views, so the second one follows only if the link
    // passes over views of other types and goes on.
    ASSERT_NE(dynamic_cast<View3DParams *>(link->views()->append(View3DParams::typeName())), nullptr);
    auto *second = dynamic_cast<DataViewParams *>(link->views()->append(DataViewParams::typeName()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    struct Step
    {
        int flags;
        double scan;
        double index;
        double expectedScan;
        double expectedIndex;
    };
    // Bit 1 of the flags sets the scan position and bit 2 the index position; a value without its
    // bit is ignored. The steps build on each other: the second offers 7.0 for scan with flags 2,
    // so scan stays at 4.0 from the first step while index becomes -2.5. Flags 0 leave 1.5 and 3.0
    // from the third step.
    const Step steps[] = {
        {1, 4.0, 9.0, 4.0, 0.0},
        {2, 7.0, -2.5, 4.0, -2.5},
        {3, 1.5, 3.0, 1.5, 3.0},
        {0, 8.0, 8.0, 1.5, 3.0},
    };
    for (const Step &step : steps) {
        link->setCurrentPosition(step.flags, step.scan, step.index);
        for (LayerMemberNode *node : {link->position(), first->dataPosition(), second->dataPosition()}) {
            EXPECT_EQ(node->rawScanPosition()->value(), step.expectedScan)
                << "flags " << step.flags << " at " << qPrintable(node->pathText());
            EXPECT_EQ(node->rawIndexPosition()->value(), step.expectedIndex)
                << "flags " << step.flags << " at " << qPrintable(node->pathText());
        }
    }
}

TEST_F(AcquisitionLinkTest, aScratchFilesLinkStaysDisabledWithoutRecorder)
{
    FileNode scratch(nullptr, QStringLiteral("scratch"));
    auto *scratchLink = dynamic_cast<AcquisitionLink *>(scratch.liveDataSource());
    ASSERT_NE(scratchLink, nullptr);
    ParamLocker locker;
    EXPECT_FALSE(scratchLink->enabledLeaf()->value());
    EXPECT_EQ(scratchLink->recorder(), nullptr);
    // The listed file of the fixture is the counterpart: its link is enabled and has a recorder.
    EXPECT_TRUE(link->enabledLeaf()->value());
    EXPECT_NE(link->recorder(), nullptr);
}

TEST_F(AcquisitionLinkTest, anUpdateWithoutInstrumentIsReportedAndADisabledLinkUpdatesNothing)
{
    QSignalSpy errors(link, &AcquisitionLink::errorOccurred);
    EXPECT_TRUE(link->isIdle());
    link->update();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().at(1).toString().contains(file->objectName()));
    // Shutting down disables the link, so the update below ends without an error. After
    // shutDown(false) the leaf is true again.
    link->shutDown(true);
    {
        // Held only to read the leaf; update() and shutDown() are called without the lock.
        ParamLocker locker;
        EXPECT_FALSE(link->enabledLeaf()->value());
    }
    errors.clear();
    link->update();
    EXPECT_EQ(errors.count(), 0);
    link->shutDown(false);
    ParamLocker locker;
    EXPECT_TRUE(link->enabledLeaf()->value());
}

TEST_F(AcquisitionLinkTest, aFiredReconfigurationIsAcceptedWhileTheLinkIsIdle)
{
    ParamLocker locker;
    // A preset text, so that anything preValidate() writes to the message would show, with the
    // trigger unfired as well as fired.
    QString message = QStringLiteral("untouched");
    EXPECT_EQ(link->preValidate(&message), hmi::param::PreValidation::Valid);
    link->trigger(1)->fire();
    EXPECT_TRUE(link->trigger(1)->isFired());
    EXPECT_EQ(link->preValidate(&message), hmi::param::PreValidation::Valid);
    EXPECT_EQ(message, QStringLiteral("untouched"));
}

// A recording is running; the producer ends it a little later.
class AcquisitionLinkShutDownTest : public AcquisitionLinkTest
{
protected:
    // The lock is released before configured is emitted, because the recorder's thread takes it in
    // its own steps and could not start writing otherwise. The frame is sent only once the
    // recorder writes, so that it belongs to the recording.
    void SetUp() override
    {
        AcquisitionLinkTest::SetUp();
        {
            ParamLocker locker;
            file->setFilePath(folder.filePath(QStringLiteral("scan.utcfg")));
            AcquisitionMode::setMode(*file->configRoot(), RecordingAnalysisState);
        }
        emit link->configured();
        ASSERT_TRUE(waitUntil([this] { return link->recorder()->isWriting(); }));
        link->distributeFrame(SharedFrameBuffer::create(1, frameBytes()));
    }

    // One group record of the frame record format.
    static QByteArray frameBytes()
    {
        QByteArray bytes(256 + 16 + 4, '\0');
        bytes[4] = 1;
        bytes[16] = 1;
        bytes[28] = 2;
        // The recorder leaves out a frame whose byte 0x30 is zero, so this one has to be set for
        // the frame to be recorded.
        bytes[0x30] = 1;
        bytes[56] = 1;
        return bytes;
    }

    // Ends the recording from another thread after a delay.
    void endRecordingSoon()
    {
        // An empty buffer is what ends a recording. It has to come from another thread, since the
        // test thread is by then blocked in the link; the delay gives it time to get there.
        ender.reset(QThread::create([this] {
            QThread::msleep(100);
            link->distributeFrame(SharedFrameBuffer());
        }));
        ender->start();
    }

    // The thread uses the link, so it must be over before the base class destroys the file list.
    void TearDown() override
    {
        if (ender)
            ender->wait();
        AcquisitionLinkTest::TearDown();
    }

    std::unique_ptr<QThread> ender;
};

TEST_F(AcquisitionLinkShutDownTest, shutDownStopsAcquisitionAndWaitsUntilTheRecordingHasEnded)
{
    // Has to be started before shutDown(), which returns only when the recording has ended:
    // nothing else in this test would send the empty frame.
    endRecordingSoon();
    link->shutDown(true);
    EXPECT_FALSE(link->recorder()->isWriting());
    ParamLocker locker;
    EXPECT_EQ(AcquisitionMode::modeOf(*file->configRoot()), StoppedAnalysisState);
    EXPECT_FALSE(link->enabledLeaf()->value());
}

TEST_F(AcquisitionLinkShutDownTest, stopAndWaitWaitsOnlyForAStoppedRecording)
{
    // Acquiring and recording: nothing to wait for.
    link->stopAndWait();
    // In recording mode the call returns at once and the recording goes on.
    EXPECT_TRUE(link->recorder()->isWriting());

    {
        ParamLocker locker;
        // Changing the mode does not end the recording by itself; the empty frame does. The call
        // below therefore has something to wait for.
        AcquisitionMode::setMode(*file->configRoot(), StoppedAnalysisState);
    }
    endRecordingSoon();
    link->stopAndWait();
    EXPECT_FALSE(link->recorder()->isWriting());
}

} // namespace

#include "acquisitionlink_test.moc"
