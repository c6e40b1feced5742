// The recording of an acquisition into the file's export store, in the
// recorder's own thread: frames in arrival order without encoders, by grid
// index with them (a position scanned again replaces its frame, a position
// outside the encoding area writes nothing), the empty frame ending the
// recording once with the file's properties, the frames not fit for a record
// left out, a failed write ending the recording with a message, and a
// recorder that waits for mode 3, and a recorder's thread over by the
// application's end when its file goes. Frames come from a producer thread.
#include "document/files/filefixture.h"
#include "document/frames/testframes.h"

#include "document/live/acquisitionlink.h"
#include "document/live/acquisitionmode.h"
#include "document/live/framerecorder.h"
#include "document/live/instrumentunits.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"
#include "common/waituntil.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <functional>
#include <vector>

namespace {

using hmi::param::ParamLocker;
using testframes::codedFrame;
using testframes::setWord;

// Distributes frames from a thread of its own, one after the other.
class FrameProducer : public QThread
{
public:
    FrameProducer(AcquisitionLink *link, std::vector<QByteArray> frames)
        : m_link(link)
        , m_frames(std::move(frames))
    {
    }
    ~FrameProducer() override { wait(); }

protected:
    void run() override
    {
        quint64 number = 0;
        for (const QByteArray &bytes : m_frames)
            m_link->distributeFrame(bytes.isEmpty() ? SharedFrameBuffer() : SharedFrameBuffer::create(++number, bytes));
    }

private:
    AcquisitionLink *m_link;
    const std::vector<QByteArray> m_frames;
};

// A frame of one group whose frame value tells it from the others.
QByteArray numberedFrame(quint32 value, qint32 scanPosition = 0, qint32 indexPosition = 0)
{
    QByteArray frame = codedFrame({{0, 2, 4}}, scanPosition, indexPosition);
    setWord(frame, 0, value);
    return frame;
}

qint32 positionUnits(double millimetres)
{
    return qint32(millimetres * InstrumentUnits::kPositionUnitFactor);
}

class FrameRecorderTest : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        file->setFilePath(pathOf(QStringLiteral("weld.utcfg")));
        link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
        recorder = link->recorder();
    }

    void setMode(int mode)
    {
        {
            ParamLocker locker;
            AcquisitionMode::setMode(*file->configRoot(), mode);
        }
        ASSERT_EQ(AcquisitionMode::modeOf(*file->configRoot()), mode);
    }

    void startRecording()
    {
        setMode(RecordingAnalysisState);
        emit link->configured();
        ASSERT_TRUE(waitUntil([this] { return recorder->isWriting(); }));
        ParamLocker locker;
        exportPath = file->secondaryFrameStore()->fileName();
    }

    void produce(std::vector<QByteArray> frames)
    {
        FrameProducer producer(link, std::move(frames));
        producer.start();
        producer.wait();
    }

    void recordAndEnd(std::vector<QByteArray> frames)
    {
        startRecording();
        frames.push_back(QByteArray());
        produce(std::move(frames));
        ASSERT_TRUE(waitUntil([this] { return !recorder->isWriting(); }));
    }

    // The records of the export file by key.
    std::map<qint64, QByteArray> recorded() const
    {
        std::map<qint64, QByteArray> frames;
        FrameStore store(exportPath, FrameStore::OpenReadOnly);
        for (qint64 key : store.frameKeys())
            frames[key] = store.readFrame(key);
        return frames;
    }

    void setEncoders(int setup, double distance, bool circumferentialReset = false)
    {
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->setup()->setValue(FourWayChoiceK(setup));
        EncoderAxisConfig *scan = encoders->scanAxis();
        scan->start()->setValue(0.0);
        scan->step()->setValue(1.0);
        scan->distance()->setValue(distance);
        encoders->circumferentialReset()->setValue(circumferentialReset);
    }

    FileNode *file = nullptr;
    AcquisitionLink *link = nullptr;
    FrameRecorder *recorder = nullptr;
    QString exportPath;
};

TEST_F(FrameRecorderTest, framesWithoutEncodersAreAppendedInArrivalOrderAndTheEmptyFrameEndsTheRecordingOnce)
{
    ASSERT_NE(recorder, nullptr);
    const std::vector<QByteArray> frames = {numberedFrame(11), numberedFrame(12), numberedFrame(13)};
    QByteArray withTrail = numberedFrame(14);
    withTrail.append("not a group");
    recordAndEnd({frames[0], frames[1], frames[2], withTrail});
    EXPECT_TRUE(exportPath.startsWith(pathOf(QStringLiteral("weld_"))));

    // Later frames belong to no recording.
    produce({numberedFrame(21), QByteArray()});
    QCoreApplication::processEvents();
    const std::map<qint64, QByteArray> stored = recorded();
    ASSERT_EQ(stored.size(), 4u);
    for (qint64 key = 0; key < 3; ++key)
        EXPECT_EQ(stored.at(key), frames[std::size_t(key)]) << key;
    EXPECT_EQ(stored.at(3), numberedFrame(14)) << "the groups, not what follows them";

    FrameStore store(exportPath, FrameStore::OpenReadOnly);
    EXPECT_FALSE(store.property(QStringLiteral("config")).toByteArray().isEmpty());
    EXPECT_TRUE(store.property(QStringLiteral("recordingDate")).toDateTime().isValid());
}

TEST_F(FrameRecorderTest, framesUnfitForARecordAreLeftOut)
{
    QByteArray unmarked = numberedFrame(2);
    unmarked[0x30] = 0;
    QByteArray noGroups = numberedFrame(3);
    setWord(noGroups, 4, 0);
    QByteArray beyondCount = codedFrame({{0, 1, 2}, {1, 1, 2}});
    setWord(beyondCount, 4, 3);
    recordAndEnd({numberedFrame(1), unmarked, noGroups, numberedFrame(4), QByteArray(100, '\1')});
    const std::map<qint64, QByteArray> stored = recorded();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at(0), numberedFrame(1));
    EXPECT_EQ(stored.at(1), numberedFrame(4));
}

TEST_F(FrameRecorderTest, encodedFramesAreKeyedByTheirGridPosition)
{
    struct Case
    {
        const char *what;
        bool circumferentialReset;
        std::vector<double> positions;
        std::map<double, quint32> expected; // position of the key -> frame value
    };
    const Case cases[] = {
        {"a position scanned again keeps the later frame", false, {2.0, 5.0, 2.2, 50.0, -3.0}, {{2.0, 3}, {5.0, 2}}},
        {"a turn further is the same position", true, {3.0, 10.0 + 1.0}, {{3.0, 1}, {1.0, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setEncoders(1, 10.0, c.circumferentialReset);
        std::vector<QByteArray> frames;
        quint32 value = 0;
        for (double position : c.positions)
            frames.push_back(numberedFrame(++value, positionUnits(position)));
        recordAndEnd(frames);
        std::map<qint64, QByteArray> expected;
        for (const auto &entry : c.expected) {
            const EncodersConfig *encoders = file->configRoot()->encoders();
            expected[encoders->gridIndexOf(entry.first, 0.0)] =
                numberedFrame(entry.second, positionUnits(c.positions[entry.second - 1]));
        }
        EXPECT_EQ(recorded(), expected);
        setMode(StoppedAnalysisState);
    }
}

TEST_F(FrameRecorderTest, aRecorderStartedOutsideModeThreeStartsWhenTheModeBecomesThree)
{
    setMode(AcquiringAnalysisState);
    emit link->configured();
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_FALSE(recorder->isWriting());
    setMode(RecordingAnalysisState);
    EXPECT_TRUE(waitUntil([this] { return recorder->isWriting(); }));
    produce({numberedFrame(1), QByteArray()});
    EXPECT_TRUE(waitUntil([this] { return !recorder->isWriting(); }));
}

TEST_F(FrameRecorderTest, aFrameThatCannotBeWrittenEndsTheRecordingWithAMessage)
{
    takePendingUserMessages();
    startRecording();
    // Frames of one recording share one record size.
    produce({numberedFrame(1), codedFrame({{0, 3, 4}})});
    ASSERT_TRUE(waitUntil([this] { return !recorder->isWriting(); }));
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(file->objectName())) << qPrintable(errors.first());
    const QList<UserMessage> messages = takePendingUserMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(recorded().size(), 1u);
}

TEST_F(FrameRecorderTest, removingTheFileDuringARecordingEndsTheRecordersThread)
{
    startRecording();
    produce({numberedFrame(1), numberedFrame(2)});
    QPointer<FrameRecorder> watched(recorder);
    {
        ParamLocker locker;
        fileList()->remove(file);
    }
    EXPECT_TRUE(waitUntil([&watched] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    }));
}

// The thread of a recorder whose file goes ends before the application
// object does, also when a step of it waits for the lock that the file's
// removal holds: the end of a thread left running would reach for the
// application object after it had gone.
TEST_F(FrameRecorderTest, theThreadOfARecorderWhoseFileGoesHasEndedByTheEndOfTheApplication)
{
    struct Case
    {
        const char *what;
        bool stepWaits; // for the lock while the file goes
    };
    const Case cases[] = {
        {"no step begun: the removal waits for the thread", false},
        {"a step waits for the lock: the thread is left to end on its own", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FileNode *going = nullptr;
        {
            ParamLocker locker;
            going = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        }
        auto *goingLink = dynamic_cast<AcquisitionLink *>(going->liveDataSource());
        ASSERT_NE(goingLink, nullptr);
        QPointer<FrameRecorder> watched(goingLink->recorder());
        ASSERT_FALSE(watched.isNull());
        {
            ParamLocker locker;
            if (c.stepWaits) {
                emit goingLink->configured();
                ASSERT_TRUE(waitUntil([&watched] { return watched->isInStep(); }));
            }
            fileList()->remove(going);
        }
        // What the application object's end runs, with no event loop after it.
        FrameRecorder::finishLeftRecorders();
        if (c.stepWaits) {
            EXPECT_TRUE(watched.isNull());
        } else {
            ASSERT_FALSE(watched.isNull());
            EXPECT_TRUE(watched->isFinished());
        }
        EXPECT_TRUE(waitUntil([&watched] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return watched.isNull();
        }));
    }
}

} // namespace
