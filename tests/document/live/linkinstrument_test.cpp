// An open file's link with an instrument of the hardware layer: attached for
// the file and started as its acquisition mode asks, with the full push on
// a start and only the fired parts while it acquires; frames fetched in the
// producer's thread up to the newest, a restart or a lost frame ending the
// frames distributed, released frames handed back; a failing instrument
// reported and the link kept usable; changes that a full push sends refused
// while it acquires; stopped, detached and disabled on shut-down.
#include "document/testlocaldevice.h"
#include "testinstrument.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/live/acquisitionlink.h"
#include "document/live/acquisitionmode.h"
#include "document/live/encodersrecord.h"
#include "document/live/framerecorder.h"
#include "document/live/instrumentunits.h"

#include "document/frames/testframes.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/steprateestimator.h"
#include "config/preferences.h"
#include "config/views/layermembernode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/enums/encodersetup.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"
#include "common/waituntil.h"

#include "support/productprofile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

using hmi::param::ParamLocker;

const QString kInstrument = QStringLiteral("TestInstrument");

// Takes frames in the link's thread.
class FrameTaker : public QObject
{
    Q_OBJECT

public:
    QList<SharedFrameBuffer> frames;

public slots:
    void take(const SharedFrameBuffer &frame) { frames.append(frame); }
};

// A frame whose header carries its positions (in millimetres) and the
// counter that the rate follows.
QByteArray positionedFrame(double scan, double index, quint64 counter)
{
    QByteArray frame = testframes::codedFrame({{0, 2, 4}}, qint32(scan * InstrumentUnits::kPositionUnitFactor),
                                              qint32(index * InstrumentUnits::kPositionUnitFactor));
    // Written through replace(): gcc takes frame.data() for the empty array's
    // and warns of an overflow.
    const quint64 littleCounter = qToLittleEndian(counter);
    frame.replace(0x20, int(sizeof littleCounter), reinterpret_cast<const char *>(&littleCounter),
                  int(sizeof littleCounter));
    return frame;
}

class LinkInstrumentTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(profiles.write(currentProductId()));
        device.reset(new TestLocalDevice(root(), folder.path(), kInstrument));
        instrument.reset(new TestInstrument(kInstrument));
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
    }
    void TearDown() override
    {
        closeFiles();
        instrument.reset();
        destroyPreferences();
        device.reset();
        ParamTreeTest::TearDown();
    }

    // A recorder's step that waited for the lock while its file went takes
    // it once in the recorder's thread: the test goes on once every
    // recorder's thread has ended and the recorder is deleted.
    static void closeFiles()
    {
        QList<QPointer<FrameRecorder>> recorders;
        {
            ParamLocker locker;
            for (hmi::param::Param *child : fileList()->children()) {
                if (auto *file = qobject_cast<FileNode *>(child))
                    recorders.append(file->liveDataSource()->recorder());
            }
        }
        destroyFileList();
        EXPECT_TRUE(waitUntil([&recorders] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return std::all_of(recorders.cbegin(), recorders.cend(),
                               [](const QPointer<FrameRecorder> &recorder) { return recorder.isNull(); });
        }));
    }

    // Queued updates and the instrument's state changes run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    void setMode(int mode)
    {
        {
            ParamLocker locker;
            AcquisitionMode::setMode(*file->configRoot(), mode);
        }
        ASSERT_EQ(AcquisitionMode::modeOf(*file->configRoot()), mode);
        settle();
    }

    void startAcquiring()
    {
        setMode(AcquiringAnalysisState);
        ASSERT_EQ(instrument->runState(), HclInstrument::Acquiring);
        instrument->takeCalls();
    }

    // The producer fills the instrument from a thread of its own.
    void produceInThread(const std::function<void()> &produce)
    {
        std::unique_ptr<QThread> producer(QThread::create(produce));
        producer->start();
        producer->wait();
        settle();
    }

    EncodersConfig *encoders() const { return file->configRoot()->encoders(); }

    TemporaryProfileFolder profiles;
    QTemporaryDir folder;
    std::unique_ptr<TestLocalDevice> device;
    std::unique_ptr<TestInstrument> instrument;
    FileNode *file = nullptr;
    AcquisitionLink *link = nullptr;
};

TEST_F(LinkInstrumentTest, aStartAttachesTheInstrumentAndPushesTheWholeConfiguration)
{
    QSignalSpy configured(link, &AcquisitionLink::configured);
    QSignalSpy errors(link, &AcquisitionLink::errorOccurred);
    setMode(AcquiringAnalysisState);
    const QStringList expected{QStringLiteral("attachFile ") + file->objectName(),
                               QStringLiteral("prepareConfiguration"),
                               QStringLiteral("setEncoders"),
                               QStringLiteral("applyConfiguration"),
                               QStringLiteral("start 0"),
                               QStringLiteral("requestAcquisition"),
                               QStringLiteral("requestAcquisition")};
    EXPECT_EQ(instrument->calls().mid(0, expected.size()), expected);
    EXPECT_EQ(configured.count(), 1);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(link->isIdle());
    EXPECT_EQ(instrument->encoders(), QByteArray(EncodersRecord::kSize, '\0')) << "no encoders";

    // Showing the last frame starts the instrument with its outputs.
    setMode(StoppedAnalysisState);
    instrument->takeCalls();
    setMode(ShowingLastAnalysisState);
    EXPECT_TRUE(instrument->calls().contains(QStringLiteral("startWithOutputs 0")));
    EXPECT_EQ(configured.count(), 2);
}

TEST_F(LinkInstrumentTest, anInstrumentThatCannotBeReachedOrAttachedIsReportedAndNotAttached)
{
    struct Case
    {
        const char *what;
        bool registered;
        const char *reported;
    };
    const Case cases[] = {
        {"not in the hardware layer", false, "cannot be reached"},
        {"attached to another file", true, "held by another file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.registered)
            instrument.reset();
        else if (!instrument)
            instrument.reset(new TestInstrument(kInstrument));
        if (instrument)
            instrument->attachFails = true;
        QSignalSpy errors(link, &AcquisitionLink::errorOccurred);
        link->update();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_TRUE(errors.first().at(1).toString().contains(QLatin1String(c.reported)))
            << qPrintable(errors.first().at(1).toString());
        EXPECT_TRUE(link->isIdle());
        if (instrument) {
            EXPECT_FALSE(instrument->calls().contains(QStringLiteral("prepareConfiguration")));
        }
    }
}

TEST_F(LinkInstrumentTest, framesAreFetchedInTheProducersThreadUpToTheNewestAndReleasedWhenLetGo)
{
    FrameTaker taker;
    ASSERT_TRUE(link->addFrameReceiver(&taker, SLOT(take(SharedFrameBuffer))));
    startAcquiring();
    const QList<QByteArray> bytes{positionedFrame(1.5, -2.0, 40), positionedFrame(2.5, -2.0, 30),
                                  positionedFrame(3.5, 4.0, 50)};
    produceInThread([this, &bytes] { instrument->produce(bytes); });
    ASSERT_EQ(taker.frames.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(taker.frames.at(i).size(), quint64(i + 1));
        EXPECT_EQ(taker.frames.at(i).data(), bytes.at(i));
    }
    EXPECT_EQ(link->lastFrame().size(), 3u);
    {
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(link->position()->rawScanPosition()->value(), 3.5);
        EXPECT_DOUBLE_EQ(link->position()->rawIndexPosition()->value(), 4.0);
    }
    // The largest counter, by the instrument's scale.
    EXPECT_DOUBLE_EQ(link->frameRate(), StepRateEstimator::rateConstant / (50 * 0.5));

    // The restarted instrument ends the frames with the empty one.
    produceInThread([this] { instrument->restart(); });
    ASSERT_EQ(taker.frames.size(), 4);
    EXPECT_TRUE(taker.frames.last().isEmpty());
    EXPECT_TRUE(link->lastFrame().isEmpty());
    {
        ParamLocker locker;
        EXPECT_EQ(link->position()->rawScanPosition()->value(), 0.0);
    }
    // The last handles may go in the worker's thread, which hands the
    // release back to the link's thread.
    taker.frames.clear();
    const auto sortedReleases = [this] {
        QList<quint64> released = instrument->released();
        std::sort(released.begin(), released.end());
        return released;
    };
    EXPECT_TRUE(waitUntil([&] {
        return sortedReleases() == QList<quint64>{1, 2, 3};
    })) << sortedReleases().size()
        << " released";
}

TEST_F(LinkInstrumentTest, aLostFrameRestartsTheFetchOnce)
{
    FrameTaker taker;
    ASSERT_TRUE(link->addFrameReceiver(&taker, SLOT(take(SharedFrameBuffer))));
    startAcquiring();
    produceInThread([this] {
        instrument->hold({positionedFrame(1, 0, 1), positionedFrame(2, 0, 1), positionedFrame(3, 0, 1)});
        instrument->forget(2);
        instrument->produce({});
    });
    // Frame 1, then frame 2 lost: the empty frame, frame 1 again, and the
    // second loss ends the call with the empty frame.
    QList<quint64> numbers;
    for (const SharedFrameBuffer &frame : qAsConst(taker.frames))
        numbers.append(frame.size());
    EXPECT_EQ(numbers, (QList<quint64>{1, 0, 1, 0}));
}

TEST_F(LinkInstrumentTest, aFailingFrameReadIsReportedToTheLinkNotThrownAtTheProducer)
{
    struct Case
    {
        const char *name;
        TestInstrument::FrameFailure failure;
        const char *reported;
    };
    const Case cases[] = {
        {"the hardware layer's error", TestInstrument::LayerError, "ring broke"},
        {"an error of another kind", TestInstrument::ForeignError, "ring overran"},
    };
    FrameTaker taker;
    ASSERT_TRUE(link->addFrameReceiver(&taker, SLOT(take(SharedFrameBuffer))));
    startAcquiring();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        taker.frames.clear();
        QSignalSpy errors(link, &AcquisitionLink::errorOccurred);
        instrument->frameFailure = c.failure;
        bool escaped = false;
        produceInThread([this, &escaped] {
            try {
                instrument->produce({positionedFrame(4, 0, 1)});
            } catch (...) {
                escaped = true;
            }
        });
        EXPECT_FALSE(escaped);
        ASSERT_EQ(errors.count(), 1);
        EXPECT_TRUE(errors.first().at(1).toString().contains(QLatin1String(c.reported)))
            << qPrintable(errors.first().at(1).toString());
        EXPECT_TRUE(taker.frames.isEmpty());

        // The lock was given back: the next frame comes through.
        instrument->frameFailure = TestInstrument::NoFailure;
        produceInThread([this] { instrument->produce({}); });
        ASSERT_FALSE(taker.frames.isEmpty());
        EXPECT_NE(taker.frames.last().size(), 0u);
    }
    link->shutDown(true);
    EXPECT_EQ(instrument->calls().last(), QStringLiteral("detach"));
}

TEST_F(LinkInstrumentTest, whileAcquiringOnlyTheFiredPartsArePushed)
{
    {
        ParamLocker locker;
        encoders()->setup()->setValue(TwoAxisEncoderSetup);
        encoders()->scanAxis()->resetPosition()->setValue(12.5);
        encoders()->indexAxis()->resetPosition()->setValue(-3.0);
    }
    startAcquiring();
    struct Case
    {
        const char *what;
        std::function<void()> change;
        QStringList pushed;
        double scanPosition;
        double indexPosition;
    };
    const Case cases[] = {
        {"a latched scan position",
         [this] { encoders()->scanAxis()->positionLatched()->setValue(true); },
         {QStringLiteral("start 1"), QStringLiteral("setPositions 12500 -")},
         12.5,
         0.0},
        {"a latched index position",
         [this] { encoders()->indexAxis()->positionLatched()->setValue(true); },
         {QStringLiteral("start 1"), QStringLiteral("setPositions - -3000")},
         12.5,
         -3.0},
        {"the last frame shown",
         [this] { AcquisitionMode::setMode(*file->configRoot(), ShowingLastAnalysisState); },
         {QStringLiteral("startWithOutputs 1")},
         12.5,
         -3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            c.change();
        }
        settle();
        EXPECT_EQ(instrument->takeCalls(), c.pushed);
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(link->position()->rawScanPosition()->value(), c.scanPosition);
        EXPECT_DOUBLE_EQ(link->position()->rawIndexPosition()->value(), c.indexPosition);
    }
}

TEST_F(LinkInstrumentTest, whatAFullPushSendsIsRefusedWhileTheInstrumentAcquires)
{
    startAcquiring();
    {
        ParamLocker locker;
        encoders()->setup()->setValue(OneAxisEncoderSetup);
    }
    EXPECT_EQ(encoders()->setupValue(), 0) << "refused while acquiring";
    setMode(StoppedAnalysisState);
    EXPECT_TRUE(link->isIdle());
    {
        ParamLocker locker;
        encoders()->setup()->setValue(OneAxisEncoderSetup);
    }
    EXPECT_EQ(encoders()->setupValue(), 1);
    settle();
    // Stopped and attached: the instrument hears of the encoded set-up.
    QByteArray flag(EncodersRecord::kSize, '\0');
    flag[0] = 1;
    EXPECT_EQ(instrument->encoders(), flag);
}

TEST_F(LinkInstrumentTest, stoppingStopsTheInstrumentAndThenNoLongerFetches)
{
    FrameTaker taker;
    ASSERT_TRUE(link->addFrameReceiver(&taker, SLOT(take(SharedFrameBuffer))));
    startAcquiring();
    setMode(StoppedAnalysisState);
    EXPECT_TRUE(instrument->calls().contains(QStringLiteral("stop 1")));
    EXPECT_TRUE(link->isIdle());
    produceInThread([this] { instrument->produce({positionedFrame(1, 0, 1)}); });
    EXPECT_TRUE(taker.frames.isEmpty());
}

TEST_F(LinkInstrumentTest, shutDownStopsDetachesAndDisables)
{
    startAcquiring();
    link->shutDown(true);
    const QStringList calls = instrument->calls();
    EXPECT_TRUE(calls.contains(QStringLiteral("stop 1")));
    EXPECT_EQ(calls.last(), QStringLiteral("detach"));
    EXPECT_TRUE(link->isIdle());
    ParamLocker locker;
    EXPECT_FALSE(link->enabledLeaf()->value());
}

TEST_F(LinkInstrumentTest, aConfigurationChangeSwitchesTheInstrumentsRecordingOff)
{
    startAcquiring();
    // A file node below the open file is a file of its own, not registered:
    // its change stops nothing of the file that encloses it.
    FileNode *nested = nullptr;
    {
        ParamLocker locker;
        nested = new FileNode(file->misc(), QStringLiteral("nested"));
    }
    const struct
    {
        const char *what;
        hmi::param::Param *changed;
        QStringList calls;
    } cases[] = {
        {"a change of the nested file", nested->configRoot()->encoders(), {}},
        {"a change of the open file", encoders(), {QStringLiteral("setRecording 0")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        stopOwningFileRecording(c.changed);
        EXPECT_EQ(instrument->takeCalls(), c.calls);
    }
    ParamLocker locker;
    delete nested;
}

TEST_F(LinkInstrumentTest, aRecordingWithoutFolderIsSwitchedOff)
{
    setMode(RecordingAnalysisState);
    instrument->takeCalls();
    // The recording is open in the folder before the folder goes.
    ASSERT_TRUE(waitUntil([this] { return link->recorder()->isWriting(); }));
    // A second file, which does not record, is not stopped for the first.
    AcquisitionLink *other = nullptr;
    {
        ParamLocker locker;
        other = dynamic_cast<AcquisitionLink *>(
            static_cast<FileNode *>(fileList()->append(FileNode::typeName()))->liveDataSource());
    }
    ASSERT_NE(other, nullptr);
    QSignalSpy errors(link, &AcquisitionLink::errorOccurred);
    QSignalSpy otherErrors(other, &AcquisitionLink::errorOccurred);
    {
        ParamLocker locker;
        auto *folderEntry = static_cast<StringLeaf *>(
            hmi::param::DeviceRecord::folderEntry(hmi::param::ParamSys::localDevice()->folders()));
        folderEntry->setValue(QString());
    }
    other->requestRecordingCheck();
    link->requestRecordingCheck();
    settle();
    EXPECT_TRUE(instrument->calls().contains(QStringLiteral("setRecording 0")));
    const auto refusals = [](const QSignalSpy &spy) {
        int count = 0;
        for (const QList<QVariant> &error : spy)
            count += error.at(1).toString().contains(QLatin1String("cannot be recorded")) ? 1 : 0;
        return count;
    };
    EXPECT_GE(refusals(errors), 1);
    EXPECT_EQ(refusals(otherErrors), 0);
}

TEST_F(LinkInstrumentTest, closingTheFilesWhileTheInstrumentProducesDetachesThemSafely)
{
    startAcquiring();
    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> producer(QThread::create([this, &stop] {
        for (int i = 0; i < 2000 && !stop; ++i)
            instrument->produce({positionedFrame(i, 0, 1)});
    }));
    producer->start();
    QThread::msleep(20);
    closeFiles();
    stop = true;
    producer->wait();
    EXPECT_TRUE(instrument->calls().contains(QStringLiteral("detach")));
    createFileList(root(), QStringLiteral("files"));
}

} // namespace

#include "linkinstrument_test.moc"
