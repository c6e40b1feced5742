// The render thread working for a view of a data file: the view's requests
// reach it, it renders under the view lock through the view's render list,
// its renderings reach the cursors on the GUI thread, frames of another
// settings generation reset the view, a view that takes no frames is left
// alone, an empty frame list clears the picture, and a pushed frame moves
// the view's position and a master cursor that follows, unless the view's
// content is limited and another user already keeps the frame.
#include "../cursors/testcursor.h"
#include "views/framework/renderstagekind.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstate.h"

#include "document/frames/grouprecordwriter.h"
#include "document/live/acquisitionlink.h"
#include "document/live/livedatasource.h"
#include "document/live/sharedframebuffer.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/ascansettings.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"
#include "document/stages/holdlateststage.h"
#include "document/stages/softwaregainstage.h"
#include "document/store/framestore.h"

#include "document/live/instrumentunits.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "param/core/paramsys.h"
#include "param/enums/encodersetup.h"

#include "support/productprofile.h"

#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"
#include "common/waituntil.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using hmi::param::ParamLocker;

constexpr int kViewSide = 8;
constexpr QRgb kViewFill = 0xff102030;
constexpr QRgb kViewInk = 0xffa0b0c0;
constexpr quint32 kViewSamples = 4;
constexpr int kViewFrames = 3;

// The view type of these tests: one beam's A-scan held by the image stage,
// and a render list whose one step counts and inks the top row.
class RenderingView : public HView
{
public:
    enum class Reset {
        None,
        Counting,
        Adopting
    };

    RenderingView(const QString &fileKey, const QString &scanKey, FrameStore *store, const QVector<quint32> &keys,
                  int viewType, const StageList &stageList = stages(), bool contentFlag = true)
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(contentFlag), false, Axis(XAxisKind),
                Axis(ZAxisKind), QString(), stageList)
        , m_store(store)
        , m_keys(keys)
    {
        geometry().width = kViewSide;
        geometry().height = kViewSide;
        geometry().canvas = new DrawingCanvas(this, kViewSide, kViewSide);
        geometry().canvas->setFillColor(kViewFill);
    }
    ~RenderingView() override { shutdown(); }

    static const StageList &stages()
    {
        static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
        static const HViewStage<HoldLatestStage, HeldStageKind> image;
        static const StageList list{&decoder, &image};
        return list;
    }

    void setReset(Reset reset)
    {
        static const ResetOperation operations[] = {nullptr, static_cast<ResetOperation>(&RenderingView::countReset),
                                                    static_cast<ResetOperation>(&RenderingView::adoptGeneration)};
        setResetOperation(operations[int(reset)]);
    }

    QRgb topLeft()
    {
        HViewLock lock(this);
        std::lock_guard<DrawingCanvas> canvasLock(*geometry().canvas);
        return geometry().canvas->image()->pixel(0, 0);
    }

    std::atomic<int> steps{0};
    std::atomic<int> resets{0};
    std::atomic<int> lastKind{-1};
    // Render requests, and those that came before the render list under
    // the view lock on the render thread.
    std::atomic<int> requests{0};
    std::atomic<int> requestsInOrder{0};
    // While set, the step takes the parameter lock, after saying that it
    // is about to.
    std::atomic<bool> stepTakesParameterLock{false};
    std::atomic<bool> stepWaitsForParameterLock{false};
    // Marks of the records the view fills for its render requests; 0 leaves
    // the records as the base fills them.
    double requestMark = 0.0;

protected:
    void fillFrameSelection(FrameSelection &selection) override { selection = FrameSelection(m_store, m_keys, 3); }
    void fillFrameDecoder(FrameDecoder &decoder) override
    {
        if (requestMark != 0.0)
            decoder.gainDb = requestMark;
    }
    void fillReaderRequestA(AScanSettings &request) override
    {
        HView::fillReaderRequestA(request);
        if (requestMark != 0.0)
            request.threshold = 2.0 * requestMark;
    }
    void fillReaderRequestB(GridSettings &request) override
    {
        if (requestMark != 0.0)
            request.wrapLength = 3.0 * requestMark;
    }
    void renderRequest(const RenderInput &) override
    {
        if (steps == requests && lockDepth() > 0 && QThread::currentThread() == renderThread())
            ++requestsInOrder;
        ++requests;
    }
    void renderPass1(RenderState *state) override
    {
        state->renderList.append([this](DataMapping &, ViewGeometry &geometry, const RenderInput &input) {
            lastKind = input.kind;
            if (input.kind != RenderInput::Reset) {
                geometry.canvas->setPen(kViewInk, 1, false);
                geometry.canvas->drawLine(0, 0, kViewSide - 1, 0);
            }
            if (stepTakesParameterLock) {
                stepWaitsForParameterLock = true;
                ParamLocker locker;
            }
            ++steps;
        });
    }

private:
    void countReset(int) { ++resets; }
    void adoptGeneration(int generation)
    {
        ++resets;
        setRenderGeneration(generation);
    }

    FrameStore *m_store;
    QVector<quint32> m_keys;
};

// What the stages of the recording chain took of the view's render
// requests, written on the render thread before it serves the drain that
// the test waits for.
struct TakenRequestRecords
{
    double decoderGain = 0.0;
    double threshold = 0.0;
    qint32 highestLevel = 0;
    qint32 lowestLevel = 0;
    double wrapLength = 0.0;
};
TakenRequestRecords takenRequest;

class RequestRecordingExtractStage : public AScanExtractStage
{
public:
    using AScanExtractStage::AScanExtractStage;
    void setSettings(const StageSettings &settings) override
    {
        AScanExtractStage::setSettings(settings);
        takenRequest.decoderGain = decoder().gainDb;
    }
};

class RequestRecordingGainStage : public SoftwareGainStage
{
public:
    using SoftwareGainStage::SoftwareGainStage;
    void setSettings(const StageSettings &settings) override
    {
        SoftwareGainStage::setSettings(settings);
        takenRequest.threshold = ascanSettings().threshold;
        takenRequest.highestLevel = ascanSettings().maxSample;
        takenRequest.lowestLevel = ascanSettings().minSample;
    }
};

class RequestRecordingHoldStage : public HoldLatestStage
{
public:
    using HoldLatestStage::HoldLatestStage;
    void setSettings(const StageSettings &settings) override
    {
        HoldLatestStage::setSettings(settings);
        takenRequest.wrapLength = gridSettings().wrapLength;
    }
};

// The decoder, one stage between, the image stage: each takes its record.
const HView::StageList &recordingStages()
{
    static const HViewStage<RequestRecordingExtractStage, DecoderStageKind> decoder;
    static const HViewStage<RequestRecordingGainStage, LineStageKind> between;
    static const HViewStage<RequestRecordingHoldStage, HeldStageKind> image;
    static const HView::StageList list{&decoder, &between, &image};
    return list;
}

// Counts the render thread's signal in the test's thread.
class RenderedCounter : public QObject
{
    Q_OBJECT

public:
    std::atomic<int> count{0};

public slots:
    void rendered() { ++count; }
};

// Takes the frames that the link's processing thread hands out, from a
// thread of its own as a render thread would.
class ProcessedFrameProbe : public QObject
{
    Q_OBJECT

public:
    std::atomic<bool> received{false};

public slots:
    void take(const SharedFrameBuffer &) { received = true; }
};

// A cursor that notes the thread on which each rendering reaches it.
class RenderingCursor : public TestCursor
{
public:
    using TestCursor::TestCursor;

    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override
    {
        TestCursor::onViewEvent(blocks, renderMode, lastStageKind);
        threads.append(QThread::currentThread());
        modes = qMakePair(renderMode, lastStageKind);
    }

    QList<QThread *> threads;
    QPair<int, int> modes;
};

class HViewWorkerViewTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        // Only a file of a known product enters the modes above 0.
        ASSERT_TRUE(profiles.write(currentProductId()));
        OpenFileTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        const QString name = folder.filePath(QStringLiteral("frames.utdata"));
        {
            FrameStore writer(name, FrameStore::OpenTruncated);
            for (int k = 0; k < kViewFrames; ++k) {
                std::vector<qint16> samples(kViewSamples, qint16(100 + k));
                GroupRecordWriter::Group group;
                group.beamCount = 1;
                group.samplesPerBeam = kViewSamples;
                QByteArray frame;
                GroupRecordWriter::append(frame, group, samples.data());
                writer.writeFrame(k, frame);
                keys.append(quint32(k));
            }
            writer.flush();
        }
        store.reset(new FrameStore(name, FrameStore::OpenReadOnly));
        ParamLocker locker;
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    void TearDown() override
    {
        view.reset();
        OpenFileTest::TearDown();
    }

    void makeView(int viewType = TestView::testViewType)
    {
        view.reset(new RenderingView(fileKey, scanKey, store.get(), keys, viewType));
        ASSERT_TRUE(view->renderThread()->connectOutput(&counter, SLOT(rendered())));
    }

    // Returns once the render thread has served what was asked of it so
    // far, and the signals it sent have arrived.
    void drain()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view->renderThread(), [done] { *done = true; });
        ASSERT_TRUE(waitUntil([done] { return done->load(); }));
        QCoreApplication::processEvents();
    }

    // Waits for the render thread's steps without running the events of
    // this thread, so that what it posts here piles up.
    void awaitStepsWithoutEvents(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (view->steps < count && clock.elapsed() < kStepTimeoutMs)
            QThread::msleep(1);
        ASSERT_EQ(view->steps, count);
    }
    static constexpr int kStepTimeoutMs = 10000;

    // Lays the view out, asks for a rendering and waits until the frames
    // are drawn.
    void renderAll()
    {
        view->resizeContent();
        view->requestRender();
        drain();
        ASSERT_EQ(view->steps, kViewFrames);
        ASSERT_EQ(counter.count, kViewFrames);
    }

    TemporaryProfileFolder profiles;
    QTemporaryDir folder;
    QVector<quint32> keys;
    std::unique_ptr<FrameStore> store;
    QString scanKey;
    RenderedCounter counter;
    std::unique_ptr<RenderingView> view;
};

TEST_F(HViewWorkerViewTest, aRenderingRequestReadsTheFramesAndRunsTheRenderListForEach)
{
    makeView();
    EXPECT_TRUE(view->renderThread()->isStoredFramesMode());
    view->geometry().width = 0;
    view->resizeContent();
    EXPECT_FALSE(view->renderThread()->isRunning()) << "no drawing area, no thread";
    EXPECT_FALSE(view->acceptsFrames());
    view->geometry().width = kViewSide;
    renderAll();
    {
        HViewLock lock(view.get());
        EXPECT_EQ(view->renderData().kind, RenderInput::Frame);
        EXPECT_EQ(view->renderData().frame.sample(0), 100 + kViewFrames - 1);
        EXPECT_TRUE(view->renderData().frame.ownsSamples()) << "kept beyond the frame record";
        EXPECT_FALSE(view->renderInProgress());
    }
    EXPECT_EQ(view->topLeft(), kViewInk);

    // A paint renders again what the image stage holds: the last frame.
    view->paintContent();
    drain();
    EXPECT_EQ(view->steps, kViewFrames + 1);
    EXPECT_EQ(counter.count, kViewFrames + 1);
    view->setUpdatesSuppressed(true);
    view->paintContent();
    view->redraw();
    drain();
    EXPECT_EQ(view->steps, kViewFrames + 1) << "a suppressed view draws no frame";
    EXPECT_EQ(counter.count, kViewFrames + 1);

    view->shutdown();
    EXPECT_FALSE(view->renderThread()->isRunning());
    view->resizeContent();
    EXPECT_FALSE(view->renderThread()->isRunning()) << "a view shut down renders no more";
}

// Counts the queued calls that reach an object.
class QueuedCallCounter : public QObject
{
public:
    int calls = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

// However many frames a rendering draws, the view is asked once to look at
// its end, not with a queued call a frame (each wakes the GUI thread's
// loop); its output still hears of every frame.
TEST_F(HViewWorkerViewTest, aRenderingOfManyFramesAsksTheViewToLookAtItsEndOnce)
{
    makeView();
    QueuedCallCounter calls;
    view->installEventFilter(&calls);
    view->resizeContent();
    // The second time, the request in flight has been served.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        calls.calls = 0;
        view->requestRender();
        awaitStepsWithoutEvents(round * kViewFrames);
        // Until the thread has served the rendering, without this thread's
        // events, so that what it posts piles up.
        std::atomic<bool> served{false};
        QMetaObject::invokeMethod(view->renderThread(), [&served] { served = true; });
        QElapsedTimer clock;
        clock.start();
        while (!served && clock.elapsed() < kStepTimeoutMs)
            QThread::msleep(1);
        ASSERT_TRUE(served);
        QCoreApplication::processEvents();
        EXPECT_EQ(calls.calls, 1) << "of " << kViewFrames << " frames";
        EXPECT_EQ(counter.count, round * kViewFrames);
        EXPECT_FALSE(view->renderState()->renderBusy) << "the first rendering has ended";
    }
    view->removeEventFilter(&calls);
}

TEST_F(HViewWorkerViewTest, eachBatchOfRenderingsReachesTheCursorsOnceOnTheGuiThread)
{
    constexpr int kind = HView::cartesianCursorKind;
    HViewCursorManager::registerKind(kind, [](HView *on, int layerId, const AxisPair &axes) {
        return new RenderingCursor(on, layerId, axes, kind, true, false, nullptr);
    });
    makeView();
    ASSERT_FALSE(view->addCartesianCursor(-1).isEmpty());
    auto *cursor = static_cast<RenderingCursor *>(view->cursorManager().cursorAt(0));
    // The cursor's own queued work.
    QCoreApplication::processEvents();
    QThread *guiThread = QThread::currentThread();
    HViewWorker *worker = view->renderThread();

    struct Batch
    {
        const char *what;
        std::function<void()> render;
        int steps;
        // The first sample of the one block the cursor reads; -1 no block.
        int sample;
    };
    const Batch batches[] = {
        {"three frames read",
         [&] {
             view->resizeContent();
             view->requestRender();
         },
         kViewFrames, 100 + kViewFrames - 1},
        {"the last frame again", [&] { view->paintContent(); }, 1, 100 + kViewFrames - 1},
        {"an empty frame list", [&] { QMetaObject::invokeMethod(worker, [worker] { worker->slotFrameList({}); }); }, 1,
         -1},
    };
    int steps = 0;
    for (const Batch &b : batches) {
        SCOPED_TRACE(b.what);
        const int deliveries = cursor->threads.size();
        b.render();
        steps += b.steps;
        awaitStepsWithoutEvents(steps);
        EXPECT_EQ(cursor->threads.size(), deliveries) << "nothing reaches the cursor on the render thread";
        QCoreApplication::processEvents();
        ASSERT_EQ(cursor->threads.size(), deliveries + 1) << "the batch, once";
        EXPECT_EQ(cursor->threads.last(), guiThread);
        EXPECT_EQ(cursor->modes, qMakePair(1, 2)) << "the render mode and last stage kind of the chain";
        if (b.sample < 0) {
            EXPECT_TRUE(cursor->receivedBlocks.isEmpty());
        } else {
            ASSERT_EQ(cursor->receivedBlocks.size(), 1);
            EXPECT_EQ(cursor->receivedBlocks.first().sample(0), b.sample) << "the latest rendering";
            EXPECT_TRUE(cursor->receivedBlocks.first().ownsSamples());
        }
    }
    drain();
    EXPECT_EQ(cursor->threads.size(), int(std::size(batches)));
    EXPECT_EQ(view->requests, steps);
    EXPECT_EQ(view->requestsInOrder, steps) << "the view type's request comes first, on the render thread";
    view.reset();
    HViewCursorManager::registerKind(kind, nullptr);
}

TEST_F(HViewWorkerViewTest, viewTypes25To27RedrawOnceTheRequestsPauseAndOthersAtOnce)
{
    constexpr int pauseMs = 100;
    constexpr int delayMs = 500;
    for (const int viewType : {24, 25, 26, 27}) {
        SCOPED_TRACE(viewType);
        const bool delayed = viewType >= 25;
        counter.count = 0;
        makeView(viewType);
        view->resizeContent();
        QElapsedTimer clock;
        clock.start();
        view->requestRender();
        drain();
        EXPECT_EQ(view->steps, delayed ? 0 : kViewFrames);
        waitUntil([] { return false; }, pauseMs);
        view->requestRender();
        const qint64 second = clock.elapsed();
        ASSERT_TRUE(waitUntil([&] { return view->steps >= kViewFrames * (delayed ? 1 : 2); }));
        if (delayed) {
            // A coarse timer may fire up to 5 % early.
            EXPECT_GE(clock.elapsed(), second + delayMs * 95 / 100) << "the second request restarted the delay";
        }
        waitUntil([] { return false; }, pauseMs);
        drain();
        EXPECT_EQ(view->steps, kViewFrames * (delayed ? 1 : 2)) << "one read per redraw";
        view.reset();
    }
}

TEST_F(HViewWorkerViewTest, aFrameOfAnotherGenerationResetsTheViewAndIsDrawnOnlyWhenTheViewTakesItsGeneration)
{
    struct Case
    {
        RenderingView::Reset reset;
        int resets;
        bool drawn;
    };
    const Case cases[] = {
        {RenderingView::Reset::None, 0, false},
        {RenderingView::Reset::Counting, 1, false},
        {RenderingView::Reset::Adopting, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.reset));
        counter.count = 0;
        makeView();
        view->setReset(c.reset);
        renderAll();
        // A new layout: what the image stage holds is of the former one.
        view->resizeContent();
        view->paintContent();
        view->redraw();
        drain();
        EXPECT_EQ(view->resets, c.resets * (c.drawn ? 1 : 4)) << "the paint and the three frames read again";
        EXPECT_EQ(view->steps, kViewFrames + (c.drawn ? 4 : 0));
        EXPECT_EQ(view->topLeft(), c.drawn ? kViewInk : kViewFill) << "the canvas is cleared before the frame is drawn";
        view.reset();
    }
}

TEST_F(HViewWorkerViewTest, aViewThatTakesNoFramesIsLeftUntouched)
{
    makeView();
    constexpr QRgb drawnBefore = 0xff405060;
    {
        HViewLock lock(view.get());
        view->geometry().canvas->setPen(drawnBefore, 1, false);
        view->geometry().canvas->drawLine(0, 0, kViewSide - 1, 0);
    }
    // Running, but never laid out.
    view->renderThread()->start();
    view->setResetOperation(nullptr);
    view->requestRender();
    drain();
    HViewWorker *worker = view->renderThread();
    QMetaObject::invokeMethod(worker, [worker] { worker->slotFrameList({}); });
    view->paintContent();
    drain();
    EXPECT_EQ(view->steps, 0);
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(view->topLeft(), drawnBefore) << "neither cleared nor drawn";
    {
        HViewLock lock(view.get());
        EXPECT_EQ(view->renderData().kind, RenderInput::Reset) << "nothing stored";
    }
}

TEST_F(HViewWorkerViewTest, anEmptyFrameListClearsTheCanvasAndStillSignals)
{
    makeView();
    renderAll();
    ASSERT_EQ(view->topLeft(), kViewInk);
    HViewWorker *worker = view->renderThread();
    QMetaObject::invokeMethod(worker, [worker] { worker->slotFrameList({}); });
    drain();
    EXPECT_EQ(counter.count, kViewFrames + 1);
    EXPECT_EQ(view->lastKind, RenderInput::Reset);
    EXPECT_EQ(view->steps, kViewFrames + 1) << "the steps draw what stays";
    EXPECT_EQ(view->topLeft(), kViewFill);
    {
        HViewLock lock(view.get());
        EXPECT_EQ(view->renderData().kind, RenderInput::Reset);
    }
}

TEST_F(HViewWorkerViewTest, aConfigurationFileHandsItsLastFrameOverOnlyInMode2AndNotToViewsSilentThere)
{
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(false);
    }
    std::vector<qint16> samples(kViewSamples, qint16(77));
    GroupRecordWriter::Group group;
    group.beamCount = 1;
    group.samplesPerBeam = kViewSamples;
    QByteArray bytes;
    GroupRecordWriter::append(bytes, group, samples.data());
    // Before any view listens: only a hand-over brings it to one. The link's
    // processing thread hands the frame out later: a view made before it has
    // done so would take the frame as a pushed one.
    auto *link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
    ASSERT_NE(link, nullptr);
    {
        QThread probeThread;
        ProcessedFrameProbe probe;
        probe.moveToThread(&probeThread);
        probeThread.start();
        ASSERT_TRUE(link->addFrameReceiver(&probe, SLOT(take(SharedFrameBuffer))));
        link->distributeFrame(SharedFrameBuffer::create(1, bytes));
        EXPECT_TRUE(waitUntil([&probe] { return probe.received.load(); }));
        link->removeFrameReceiver(&probe, SLOT(take(SharedFrameBuffer)));
        probeThread.quit();
        probeThread.wait();
    }
    struct Case
    {
        int viewType;
        int fileMode;
        bool drawn;
    };
    // The file's own leaf refuses mode 3 here.
    const Case cases[] = {{TestView::testViewType, 0, false},
                          {TestView::testViewType, 1, false},
                          {TestView::testViewType, 2, true},
                          {4, 2, false},
                          {22, 2, false},
                          {23, 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1, mode %2").arg(c.viewType).arg(c.fileMode).toStdString());
        {
            ParamLocker locker;
            file->configRoot()->analysisState()->setValue(FourWayChoiceM(c.fileMode));
        }
        counter.count = 0;
        view.reset(new RenderingView(fileKey, scanKey, nullptr, {}, c.viewType));
        ASSERT_FALSE(view->renderThread()->isStoredFramesMode());
        ASSERT_TRUE(view->renderThread()->connectOutput(&counter, SLOT(rendered())));
        view->postConstruct();
        view->readFileMode();
        ASSERT_EQ(view->fileMode(), c.fileMode);
        view->resizeContent();
        // Its redraw hands over, and so does the paint.
        view->requestRender();
        view->paintContent();
        drain();
        EXPECT_EQ(view->steps, c.drawn ? 2 : 0);
        if (c.drawn) {
            HViewLock lock(view.get());
            EXPECT_EQ(view->renderData().frame.sample(0), 77);
        }
        view.reset();
    }
}

TEST_F(HViewWorkerViewTest, aRenderingRequestHandsItsFourRecordsToTheStagesThatTakeThem)
{
    takenRequest = TakenRequestRecords();
    constexpr double mark = 1.5;
    constexpr quint32 selected = 1;
    view.reset(new RenderingView(fileKey, scanKey, store.get(), {selected}, TestView::testViewType, recordingStages()));
    view->requestMark = mark;
    view->resizeContent();
    view->requestRender();
    drain();
    // The selection: the one frame it names is read.
    ASSERT_EQ(view->steps, 1);
    {
        HViewLock lock(view.get());
        EXPECT_EQ(view->renderData().frame.sample(0), 100 + int(selected));
    }
    EXPECT_EQ(takenRequest.decoderGain, mark) << "the decoder's record";
    EXPECT_EQ(takenRequest.threshold, 2.0 * mark) << "reader request A, to the stage between";
    // The base's level range of a rectified mapping.
    EXPECT_EQ(takenRequest.highestLevel, HView::highestLevel);
    EXPECT_EQ(takenRequest.lowestLevel, 0);
    EXPECT_EQ(takenRequest.wrapLength, 3.0 * mark) << "reader request B, to the image stage";
}

// The render thread renders the frame it holds again with a step that needs
// the parameter lock, which the test's thread holds; the view goes while
// the step waits for it.
TEST_F(HViewWorkerViewTest, aViewThatGoesUnderTheParameterLockWhileItsRenderingWaitsForTheLockEnds)
{
    enum class Going {
        deleted,
        shutDown,
        released
    };
    const struct
    {
        const char *what;
        Going going;
        const char *logged;
    } cases[] = {
        {"deleted", Going::deleted, "is shut down under the parameter lock"},
        {"shut down", Going::shutDown, "is shut down under the parameter lock"},
        {"released", Going::released, "released under the parameter lock"},
    };
    const auto viewCount = [this] {
        ParamLocker locker;
        return file->liveDataSource()->views()->childCount();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        counter.count = 0;
        makeView();
        renderAll();
        view->stepTakesParameterLock = true;
        {
            ParamLocker locker;
            view->paintContent();
            QElapsedTimer clock;
            clock.start();
            while (!view->stepWaitsForParameterLock && clock.elapsed() < kStepTimeoutMs)
                QThread::msleep(1);
            ASSERT_TRUE(view->stepWaitsForParameterLock);
            switch (c.going) {
            case Going::deleted:
                view.reset();
                EXPECT_EQ(viewCount(), 0);
                break;
            case Going::shutDown:
                view->shutdown();
                EXPECT_FALSE(view->renderThread()->isRunning());
                EXPECT_EQ(view->steps, kViewFrames + 1) << "the step had the lock";
                break;
            case Going::released:
                HView::release(view.release());
                EXPECT_EQ(viewCount(), 1) << "deleted once the lock is free";
                break;
            }
            EXPECT_TRUE(hmi::param::ParamSys::isLockedByCurrentThread()) << "the caller holds its lock again";
            EXPECT_TRUE(tookLoggedError(QLatin1String(c.logged)));
        }
        QCoreApplication::sendPostedEvents();
        view.reset();
        EXPECT_EQ(viewCount(), 0);
        EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "gone without the lock";
    }
}

// What the users of a live frame keep with it.
class KeptWithFrame : public SharedFrameBuffer::Attachment
{
};

// A frame of one beam at a scan and an index position in millimetres,
// kept by another user when attached is set.
SharedFrameBuffer positionedFrame(double scan, double index, bool attached)
{
    std::vector<qint16> samples(kViewSamples, qint16(5));
    GroupRecordWriter::Group group;
    group.beamCount = 1;
    group.samplesPerBeam = kViewSamples;
    group.scanPosition = qint32(scan * InstrumentUnits::kPositionUnitFactor);
    group.indexPosition = qint32(index * InstrumentUnits::kPositionUnitFactor);
    QByteArray bytes;
    GroupRecordWriter::append(bytes, group, samples.data());
    SharedFrameBuffer frame = SharedFrameBuffer::create(1, bytes);
    if (attached)
        frame.reset(SharedFrameBuffer::AttachmentPointer(new KeptWithFrame));
    return frame;
}

TEST_F(HViewWorkerViewTest, aPushedFrameMovesThePositionAndAFollowingMasterUnlessLimitedContentFindsItKept)
{
    struct Case
    {
        const char *name;
        // The view's own flag; the file's encoders leave it as it is.
        bool limitsContent;
        bool attached;
        bool follows;
        bool shown;
    };
    const Case cases[] = {
        {"a kept frame for a view whose content is not limited", false, true, true, true},
        {"a kept frame for a view whose content is limited", true, true, true, false},
        {"a frame that nobody keeps for a view whose content is limited", true, false, true, true},
        {"a master cursor that does not follow", false, false, false, true},
    };
    // Where the first frames, which tell that the thread listens, and the
    // frame of the case stand, in millimetres on the encoded scan axis.
    constexpr double firstScan = 1.5;
    constexpr double firstIndex = 0.5;
    constexpr double scan = 4.0;
    constexpr double index = 2.5;
    auto *link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
    ASSERT_NE(link, nullptr);
    KindTaggedNode *scanNode = nullptr;
    // The view that the master cursors lie on: the frames do not move the
    // position it shows.
    QString elsewhere;
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(false);
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->setup()->setValue(FourWayChoiceK(OneAxisEncoderSetup));
        encoders->scanAxis()->start()->setVariant(0.0);
        encoders->scanAxis()->step()->setVariant(1.0);
        encoders->scanAxis()->distance()->setVariant(10.0);
        scanNode = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
        auto *other = static_cast<DataViewParams *>(link->views()->append(DataViewParams::typeName()));
        other->setScanKey(scanNode->objectName());
        other->setScan(scanNode);
        elsewhere = other->objectName();
    }
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view.reset(new RenderingView(fileKey, scanKey, nullptr, {}, TestView::testViewType, RenderingView::stages(),
                                     c.limitsContent));
        ASSERT_FALSE(view->renderThread()->isStoredFramesMode());
        DataViewParams *params = view->viewParams();
        LayerProperties *master = nullptr;
        // The view's own layer, which it removes as it goes.
        QString own;
        {
            // A cursor of another view: only the frame's position moves it.
            ParamLocker locker;
            own = params->masterCursor()->value();
            hmi::param::ParamList *layers = link->cursors();
            layers->takeSnapshot();
            master = new LayerProperties(layers, QStringLiteral("master%1").arg(++made), -1, 0, AxisPair(), elsewhere);
            layers->commitStructure();
            master->pointCount()->resize(1);
            master->followSource()->setValue(c.follows);
            ASSERT_TRUE(params->masterCursor()->setTargetName(master->objectName()));
            hmi::param::ParamSys::commitOrRejectPending();
        }
        const CursorPointRecord placed = master->point(0)->record();
        view->resizeContent();
        // The thread takes frames once it has subscribed.
        ASSERT_TRUE(waitUntil([&] {
            link->distributeFrame(positionedFrame(firstScan, firstIndex, false));
            ParamLocker locker;
            return params->dataPosition()->rawScanPosition()->value() == firstScan;
        }));
        drain();
        link->distributeFrame(positionedFrame(scan, index, c.attached));
        if (c.shown) {
            // The frame reaches the worker through the link's queue, which
            // a loaded machine may hold back past the drain below.
            EXPECT_TRUE(waitUntil([&] {
                ParamLocker locker;
                return params->dataPosition()->rawScanPosition()->value() == scan;
            }));
        }
        drain();
        ParamLocker locker;
        LayerMemberNode *position = params->dataPosition();
        EXPECT_DOUBLE_EQ(position->rawScanPosition()->value(), c.shown ? scan : firstScan);
        EXPECT_DOUBLE_EQ(position->rawIndexPosition()->value(), c.shown ? index : firstIndex);
        // The file's one index line bounds the point's index position.
        EXPECT_DOUBLE_EQ(master->point(0)->record().scanPosition,
                         c.follows ? (c.shown ? scan : firstScan) : placed.scanPosition);
        ASSERT_TRUE(params->masterCursor()->setTargetName(own));
        hmi::param::ParamSys::commitOrRejectPending();
    }
}

} // namespace

#include "hviewworkerview_test.moc"
