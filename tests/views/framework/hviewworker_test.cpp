// The render thread of a view: its chain built from the view type's stage
// creators, requests served once per burst, settings handed to the stages by
// value, frames pushed by the file's live side with the position they show,
// and a stop that returns whether the thread ran or not.
#include "views/framework/hviewworker.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/grouprecordwriter.h"
#include "document/live/acquisitionlink.h"
#include "document/live/instrumentunits.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/stages/softwaregainstage.h"
#include "document/stages/stagecreator.h"
#include "document/store/framestore.h"

#include "config/preferences.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"
#include "param/values/boolleaf.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/waituntil.h"

#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <vector>

namespace {

using hmi::param::ParamLocker;

// What the stages of the chain saw, written on the worker's thread.
struct Tally
{
    std::atomic<int> starts{0};
    std::atomic<int> inputs{0};
    std::atomic<int> outputs{0};
    std::atomic<int> gainSettings{0};
    std::atomic<double> gain{0.0};
    std::atomic<int> imageCapacity{0};
    std::atomic<int> firstSample{0};
    // Every first sample in turn; written on the worker's thread, read once
    // it has stopped.
    std::vector<int> firstSamples;

    void reset()
    {
        starts = inputs = outputs = gainSettings = imageCapacity = firstSample = 0;
        gain = 0.0;
        firstSamples.clear();
    }
};
Tally tally;

// The image stage of the tests: it holds the latest block, as a view
// type's image stage does, and counts what passes.
class CountingHoldStage : public HoldLatestStage
{
public:
    using HoldLatestStage::HoldLatestStage;

    void start() override
    {
        // Wiring the chain drops every connection of a stage: this one is
        // made once the chain runs.
        if (!m_counted)
            m_counted = connect(this, &SampleStage::signalBlockReady, [] { ++tally.outputs; });
        HoldLatestStage::start();
        ++tally.starts;
    }
    void setSettings(const StageSettings &settings) override
    {
        HoldLatestStage::setSettings(settings);
        tally.imageCapacity = gridSettings().capacity;
    }
    void slotBlock(const SampleBlock &block) override
    {
        tally.firstSample = block.isNull() || block.count() == 0 ? -1 : block.sample(0);
        tally.firstSamples.push_back(tally.firstSample);
        ++tally.inputs;
        HoldLatestStage::slotBlock(block);
    }

private:
    QMetaObject::Connection m_counted;
};

class RecordingGainStage : public SoftwareGainStage
{
public:
    using SoftwareGainStage::SoftwareGainStage;
    void setSettings(const StageSettings &settings) override
    {
        SoftwareGainStage::setSettings(settings);
        tally.gain = ascanSettings().value;
        ++tally.gainSettings;
    }
};

// A node that answers a change of what it watches with an exception of a
// type that is neither the program's nor the standard library's.
constexpr int kForeignFailure = 13;
class ForeignThrowingWatcher : public hmi::param::BoolLeaf
{
public:
    ForeignThrowingWatcher()
        : hmi::param::BoolLeaf(nullptr, QStringLiteral("foreignThrower"), false)
    {
    }
    void watchedParamChanged(hmi::param::Param *) override { throw kForeignFailure; }
};

// The decoder of the tests that tells on which threads it decodes.
class ThreadNotingExtractStage : public AScanExtractStage
{
public:
    using AScanExtractStage::AScanExtractStage;
    void slotFrame(const FrameRecord &frame) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            threads.insert(QThread::currentThread());
        }
        AScanExtractStage::slotFrame(frame);
    }

    static std::mutex mutex;
    static std::set<QThread *> threads;
};
std::mutex ThreadNotingExtractStage::mutex;
std::set<QThread *> ThreadNotingExtractStage::threads;

const StageCreator<AScanExtractStage> extractCreator;
const StageCreator<ThreadNotingExtractStage> threadNotingExtractCreator;
const StageCreator<RecordingGainStage> gainCreator;
const StageCreator<CountingHoldStage> holdCreator;
const StageCreator<HoldLatestStage> plainHoldCreator;

constexpr quint32 kSamples = 8;

// One group of one beam whose samples start at `first`.
QByteArray frameBytes(qint16 first, qint32 scanPosition = 0, qint32 indexPosition = 0)
{
    std::vector<qint16> samples(kSamples);
    for (quint32 i = 0; i < kSamples; ++i)
        samples[i] = qint16(first + qint16(i));
    GroupRecordWriter::Group group;
    group.scanPosition = scanPosition;
    group.indexPosition = indexPosition;
    group.beamCount = 1;
    group.samplesPerBeam = kSamples;
    QByteArray frame;
    GroupRecordWriter::append(frame, group, samples.data());
    return frame;
}

class HViewWorkerTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        tally.reset();
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
    }
    void TearDown() override
    {
        worker.reset();
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    void makeWorker(const QList<const AbstractStageCreator *> &creators, bool stored,
                    const QString &viewKey = QStringLiteral("view"), bool decodesFramesApart = false)
    {
        worker.reset(new HViewWorker(creators, nullptr, stored, file->objectName(), viewKey, decodesFramesApart));
    }

    // A store of `count` frames whose first samples are 100, 101, ...
    void writeStore(int count)
    {
        ASSERT_TRUE(folder.isValid());
        const QString name = folder.filePath(QStringLiteral("frames.utdata"));
        {
            FrameStore writer(name, FrameStore::OpenTruncated);
            for (int k = 0; k < count; ++k) {
                writer.writeFrame(k, frameBytes(qint16(100 + k)));
                keys.append(quint32(k));
            }
            writer.flush();
        }
        store.reset(new FrameStore(name, FrameStore::OpenReadOnly));
    }

    // Ten requests queued while the worker is busy with something else.
    void burstWhileBusy(void (HViewWorker::*request)())
    {
        // Shared: the worker may still be leaving acquire when this returns.
        const auto gate = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(worker.get(), [gate] { gate->acquire(); });
        for (int i = 0; i < 10; ++i)
            (worker.get()->*request)();
        gate->release();
    }
    // Returns once the worker has served what was asked of it so far.
    void drain()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(worker.get(), [done] { *done = true; });
        ASSERT_TRUE(waitUntil([done] { return done->load(); }));
    }

    DataViewParams *addViewStructure()
    {
        ParamLocker locker;
        return dynamic_cast<DataViewParams *>(link->views()->append(DataViewParams::typeName()));
    }

    FileNode *file = nullptr;
    AcquisitionLink *link = nullptr;
    QTemporaryDir folder;
    QVector<quint32> keys;
    std::unique_ptr<FrameStore> store;
    std::unique_ptr<HViewWorker> worker;
};

TEST_F(HViewWorkerTest, aBurstOfReadRequestsIsServedOnceAndAnEmptyImageStageTurnsItIntoARefresh)
{
    writeStore(3);
    makeWorker({&extractCreator, &gainCreator, &holdCreator}, true);
    // Queued before the loop runs, so that all ten wait together.
    worker->postSettings(0, FrameSelection(store.get(), keys, 3), FrameDecoder(), AScanSettings(), GridSettings());
    for (int i = 0; i < 10; ++i)
        worker->requestRead();
    worker->start();
    ASSERT_TRUE(waitUntil([] { return tally.outputs == 3; }));
    EXPECT_EQ(tally.starts, 1) << "the read found nothing held and refreshed the chain once";
    EXPECT_EQ(tally.firstSample, 102) << "the last frame is the one held";

    // Now the image stage holds a block: ten reads hand it on once.
    burstWhileBusy(&HViewWorker::requestRead);
    ASSERT_TRUE(waitUntil([] { return tally.outputs == 4; }));
    burstWhileBusy(&HViewWorker::requestRefresh);
    ASSERT_TRUE(waitUntil([] { return tally.outputs == 7; }));
    drain();
    worker->stop();
    EXPECT_EQ(tally.outputs, 4 + 3) << "one refresh read the three frames again";
    EXPECT_EQ(tally.starts, 2);
    EXPECT_EQ(tally.inputs, 6);
}

TEST_F(HViewWorkerTest, framesDecodedApartReachTheNextStageInTheirOrderUnderTheDecodersSettings)
{
    // Three chunks of frames and a part of one; the group asked for is the
    // frames' only one, or one that no frame has.
    constexpr int kFrames = 3 * 64 + 13;
    writeStore(kFrames);
    std::vector<int> inOrder(kFrames);
    std::iota(inOrder.begin(), inOrder.end(), 100);
    const struct
    {
        int group;
        std::vector<int> firstSamples;
    } cases[] = {{0, inOrder}, {1, std::vector<int>(kFrames, -1)}};
    for (const auto &c : cases) {
        for (const bool apart : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("group %1, %2").arg(c.group).arg(apart ? "apart" : "in the chain").toStdString());
            tally.reset();
            ThreadNotingExtractStage::threads.clear();
            makeWorker({&threadNotingExtractCreator, &gainCreator, &holdCreator}, true, QStringLiteral("view"), apart);
            FrameDecoder decode;
            decode.groupNumber = c.group;
            worker->postSettings(0, FrameSelection(store.get(), keys, 3), decode, AScanSettings(), GridSettings());
            worker->requestRefresh();
            worker->start();
            ASSERT_TRUE(waitUntil([] { return tally.inputs == kFrames; }));
            drain();
            worker->stop();
            EXPECT_EQ(tally.firstSamples, c.firstSamples);
            const bool onTheWorkersThread = ThreadNotingExtractStage::threads.count(worker.get()) == 1;
            EXPECT_EQ(onTheWorkersThread, !apart) << "frames decoded apart are decoded on threads of their own";
        }
    }
}

TEST_F(HViewWorkerTest, theSettingsReachTheirStagesFrontToBackAndAForeignOneIsRefused)
{
    writeStore(2);
    // Stored frames: reader, decoder, two stages between, image stage.
    makeWorker({&extractCreator, &gainCreator, &gainCreator, &holdCreator}, true);
    AScanSettings gain;
    gain.value = 6.0;
    gain.minSample = -32000;
    gain.maxSample = 32000;
    GridSettings image;
    image.capacity = 7;
    FrameDecoder decoder;
    decoder.beamIndex = 0;
    worker->postSettings(0, FrameSelection(store.get(), keys, 3), decoder, gain, image);
    // The copies are posted: what the caller changes afterwards stays out.
    gain.value = 1.0;
    image.capacity = 1;
    worker->requestRefresh();
    worker->start();
    ASSERT_TRUE(waitUntil([] { return tally.outputs == 2; }));
    EXPECT_EQ(tally.gainSettings, 2) << "each stage between the decoder and the image stage";
    EXPECT_EQ(tally.gain, 6.0);
    EXPECT_EQ(tally.imageCapacity, 7);
    worker->stop();

    // A chain whose stage between takes grid settings refuses stage settings.
    tally.reset();
    makeWorker({&extractCreator, &plainHoldCreator, &holdCreator}, true);
    worker->postSettings(0, FrameSelection(store.get(), keys, 3), decoder, gain, image);
    worker->requestRefresh();
    worker->start();
    ASSERT_TRUE(waitUntil([] { return tally.outputs == 2; }));
    worker->stop();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("stage 2 refused its settings")));
}

TEST_F(HViewWorkerTest, aPushedFrameShowsItsPositionWrappedOnlyByAPositiveLengthAndGoesThroughTheChain)
{
    struct Case
    {
        bool wrap;
        double length;
        double scan;
    };
    const Case cases[] = {
        {false, 10.0, 12.5},
        {true, 10.0, 2.5},
        // A remainder by 0 would be no number.
        {true, 0.0, 12.5},
        {true, -5.0, 12.5},
    };
    DataViewParams *view = addViewStructure();
    ASSERT_NE(view, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        tally.reset();
        makeWorker({&extractCreator, &holdCreator}, false, view->objectName());
        GridSettings image;
        image.wrapScan = c.wrap;
        image.wrapLength = c.length;
        worker->postSettings(0, FrameDecoder(), AScanSettings(), image);
        worker->start();
        // The worker subscribes once its loop runs; frames before that are not its.
        ASSERT_TRUE(waitUntil([&] {
            link->distributeFrame(
                SharedFrameBuffer::create(1,
                                          frameBytes(40, qint32(12.5 * InstrumentUnits::kPositionUnitFactor),
                                                     qint32(-3.0 * InstrumentUnits::kPositionUnitFactor))));
            return tally.inputs > 0;
        }));
        EXPECT_EQ(tally.firstSample, 40);
        {
            ParamLocker locker;
            EXPECT_DOUBLE_EQ(view->dataPosition()->rawScanPosition()->value(), c.scan);
            EXPECT_DOUBLE_EQ(view->dataPosition()->rawIndexPosition()->value(), -3.0);
        }
        {
            ParamLocker locker;
            EXPECT_TRUE(worker->unsubscribe());
        }
        worker->stop();
        PairNode::setValues(*view->dataPosition(), 0.0, 0.0);
    }
}

TEST_F(HViewWorkerTest, aPushedFrameForAViewWithoutItsStructureIsLoggedAndStillRendered)
{
    makeWorker({&extractCreator, &holdCreator}, false, QStringLiteral("gone"));
    worker->start();
    ASSERT_TRUE(waitUntil([&] {
        link->distributeFrame(SharedFrameBuffer::create(1, frameBytes(7)));
        return tally.inputs > 0;
    }));
    worker->stop();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("showing the position of frame 1 failed")));
    EXPECT_EQ(tally.firstSample, 7);
}

TEST_F(HViewWorkerTest, aPushedFrameWhosePositionThrowsAForeignExceptionIsDroppedWithACriticalLine)
{
    DataViewParams *view = addViewStructure();
    ASSERT_NE(view, nullptr);
    std::unique_ptr<ForeignThrowingWatcher> watcher;
    {
        ParamLocker locker;
        watcher.reset(new ForeignThrowingWatcher);
        watcher->watch(view->dataPosition()->rawScanPosition()->valueLeaf());
    }
    makeWorker({&extractCreator, &holdCreator}, false, view->objectName());
    worker->start();
    QStringList errors;
    qint32 position = 0;
    ASSERT_TRUE(waitUntil([&] {
        // Every frame moves the position, so that every one meets the watcher.
        position += qint32(InstrumentUnits::kPositionUnitFactor);
        link->distributeFrame(SharedFrameBuffer::create(1, frameBytes(7, position)));
        errors += takeLoggedErrors();
        return !errors.isEmpty();
    }));
    worker->stop();
    errors += takeLoggedErrors();
    EXPECT_EQ(tally.inputs, 0) << "no frame reaches the chain";
    for (const QString &error : qAsConst(errors))
        EXPECT_TRUE(error.contains(QStringLiteral("the frame is dropped"))) << qPrintable(error);
    ParamLocker locker;
    watcher.reset();
}

TEST_F(HViewWorkerTest, anEmptyFrameOrOneWithoutAGroupCarriesNoPositionAndNoData)
{
    makeWorker({&extractCreator, &holdCreator}, false);
    worker->start();
    HViewWorker *running = worker.get();
    QMetaObject::invokeMethod(running, [running] {
        running->slotPosition(SharedFrameBuffer());
        running->slotPosition(SharedFrameBuffer::create(2, QByteArray(16, '\0')));
    });
    running->requestRefresh();
    ASSERT_TRUE(waitUntil([] { return tally.starts == 1; }));
    worker->stop();
    EXPECT_EQ(tally.inputs, 0);
}

TEST_F(HViewWorkerTest, aRefusedSubscriptionIsLoggedAndTheWorkerRunsOn)
{
    worker.reset(new HViewWorker({&extractCreator, &holdCreator}, nullptr, false, QStringLiteral("nowhere"),
                                 QStringLiteral("view")));
    worker->start();
    QStringList errors;
    ASSERT_TRUE(waitUntil([&] {
        errors += takeLoggedErrors();
        return !errors.isEmpty();
    }));
    EXPECT_TRUE(errors.join(QLatin1Char('\n')).contains(QStringLiteral("subscribing to the frames of nowhere failed")))
        << qPrintable(errors.join(QLatin1Char('\n')));
    worker->requestRefresh();
    ASSERT_TRUE(waitUntil([] { return tally.starts == 1; }));
    worker->stop();
}

TEST_F(HViewWorkerTest, stoppingReturnsForAnIdleThreadAndForOneThatNeverRan)
{
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started);
        makeWorker({&extractCreator, &holdCreator}, true);
        if (started) {
            worker->start();
            ASSERT_TRUE(waitUntil([&] { return worker->isRunning(); }));
        }
        worker->stop();
        EXPECT_FALSE(worker->isRunning());
    }
    // A worker deleted while it runs is stopped first.
    makeWorker({&extractCreator, &holdCreator}, true);
    worker->start();
    worker.reset();
}

} // namespace
