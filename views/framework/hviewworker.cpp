/*
 * Runs the stages of one view in a thread of their own and draws what leaves them on the view's
 * canvas. run builds the chain, serves queued calls in its event loop and then drops the chain, so
 * the slots check for one before they use it. Data enters through slotRefresh, which starts the
 * head or reads in chunks, or through slotPosition, which emits pushedFrame; it comes back to
 * slotFrame or slotFrameList, and both end in render. Settings travel with a generation number,
 * which renderInto compares with the view's before it draws.
 */
#include "views/framework/hviewworker.h"

#include "document/live/acquisitionmode.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/instrumentunits.h"
#include "document/live/livedatasource.h"
#include "document/stages/ascansettings.h"
#include "document/stages/bufferedstage.h"
#include "document/stages/chunkedstagereader.h"
#include "document/stages/framedecoder.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
#include "document/stages/samplestage.h"
#include "document/stages/stagecreator.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/referenceleaf.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"

#include <cmath>

namespace {

// Where the live side hands its frames.
const char *const kFrameSlot = SLOT(slotPosition(SharedFrameBuffer));
// Depth of the stack trace logged with a failure of a pushed position.
constexpr int kPositionTraceDepth = 10;

QString failureText(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const HException *>(&e))
        return own->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

HViewWorker::HViewWorker(const QList<const AbstractStageCreator *> &creators, HView *view, bool storedFramesMode,
                         const QString &fileKey, const QString &viewKey, bool decodesFramesApart)
    : m_ptrView(view)
    , m_creators(creators)
    , m_storedFramesMode(storedFramesMode)
    , m_decodesFramesApart(decodesFramesApart)
    , m_fileKey(fileKey)
{
    // The name is also a key: showPosition finds the view's parameters by objectName(), so
    // renaming the worker later would cut pushed positions off from their view.
    setObjectName(viewKey);
    // A QThread object belongs to the thread that made it, not to the one it runs. Without this
    // move the queued slots would run in the maker's thread.
    moveToThread(this);
    // Pushed frames reach a worker that runs: it asks for them once its loop
    // serves it.
    if (!m_storedFramesMode)
        connect(this, &QThread::started, this, &HViewWorker::slotSubscribe, Qt::QueuedConnection);
}

HViewWorker::~HViewWorker()
{
    if (isRunning())
        stop();
}

// quit takes effect only when the slot under way returns, so wait can last as long as a whole
// read. The caller must not hold the view lock or the parameter lock here: a slot that waits for
// one of them would never return.
void HViewWorker::stop()
{
    disconnect();
    quit();
    wait();
}

bool HViewWorker::connectOutput(QObject *receiver, const char *slot)
{
    m_outputConnected = bool(connect(this, SIGNAL(frameRendered()), receiver, slot));
    return m_outputConnected;
}

bool HViewWorker::disconnectOutput()
{
    if (disconnect())
        m_outputConnected = false;
    return true;
}

// A request that was not queued is taken back from its counter: no slot
// call would ever count it off.
void HViewWorker::requestRead()
{
    // Counted before it is queued. Were the call served first, deref would take the counter from 0
    // to -1, isLastOfBurst would answer false and the request would be lost.
    m_pendingRead.ref();
    if (!QMetaObject::invokeMethod(this, &HViewWorker::slotRead, Qt::QueuedConnection))
        m_pendingRead.deref();
}

void HViewWorker::requestRefresh()
{
    m_pendingRefresh.ref();
    if (!QMetaObject::invokeMethod(this, &HViewWorker::slotRefresh, Qt::QueuedConnection))
        m_pendingRefresh.deref();
}

void HViewWorker::postSettings(int generation, const FrameSelection &source, const FrameDecoder &decode,
                               const AScanSettings &stage, const GridSettings &image)
{
    // The lambda holds copies, since the caller's objects may be gone when it runs. Generation and
    // settings change within one queued call, so no block is made in between that would carry the
    // new number but come from the old settings.
    QMetaObject::invokeMethod(
        this,
        [this, generation, source, decode, stage, image] {
            m_settingsGeneration = generation;
            applySettings4(source, decode, stage, image);
        },
        Qt::QueuedConnection);
}

void HViewWorker::postSettings(int generation, const FrameDecoder &decode, const AScanSettings &stage,
                               const GridSettings &image)
{
    QMetaObject::invokeMethod(
        this,
        [this, generation, decode, stage, image] {
            m_settingsGeneration = generation;
            applySettings3(decode, stage, image);
        },
        Qt::QueuedConnection);
}

bool HViewWorker::isLastOfBurst(QAtomicInt &pending)
{
    // deref is false once the counter reaches 0. Three queued requests take it from 3 to 2, 1 and
    // 0: the first two calls return unserved, the third works for all.
    return !pending.deref();
}

void HViewWorker::slotRead()
{
    // The counter goes down before the chain is checked. In the other order a call without a chain
    // would leave it too high, and no later request would count as the last.
    if (!isLastOfBurst(m_pendingRead) || !m_ptrChain)
        return;
    auto *last = qobject_cast<BufferedStage *>(m_ptrChain->last());
    if (!last || !last->hasBufferedBlocks()) {
        requestRefresh();
        return;
    }
    last->flush();
}

void HViewWorker::slotRefresh()
{
    if (!isLastOfBurst(m_pendingRefresh) || !m_ptrChain)
        return;
    // The last stage starts its run empty before the head delivers into it.
    m_renderedInRead = false;
    try {
        m_ptrChain->last()->start();
        if (m_ptrChunkedReader)
            readInChunks();
        else
            m_ptrChain->head()->start();
    } catch (const std::exception &e) {
        // The check below still runs after a failure: a stored read that failed before its first
        // rendering shows an empty picture, one that failed later keeps what it drew.
        logError(describeFailure(QStringLiteral("reading its frames failed: %1").arg(failureText(e))));
    }
    // A read of stored frames that gave the chain nothing to pass on, as
    // one over a file without frames, still ends in a rendering: the view
    // shows its empty picture rather than waiting for frames that never come.
    if (m_storedFramesMode && !m_renderedInRead) {
        RenderInput empty;
        empty.kind = RenderInput::Reset;
        render(empty);
    }
}

void HViewWorker::slotSubscribe()
{
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->typedChild(m_fileKey);
        m_subscribed = file->liveDataSource()->addFrameReceiver(this, kFrameSlot);
        if (!m_subscribed)
            logError(describeFailure(QStringLiteral("the file %1 refused to hand it its frames").arg(m_fileKey)));
    } catch (const std::exception &e) {
        logError(describeFailure(
            QStringLiteral("subscribing to the frames of %1 failed: %2").arg(m_fileKey, failureText(e))));
    }
}

bool HViewWorker::unsubscribe()
{
    if (!m_subscribed)
        return true;
    FileNode *file = fileList()->typedChild(m_fileKey);
    // Cleared before the removal, so a second call returns true at once even when this removal
    // fails or throws.
    m_subscribed = false;
    return file->liveDataSource()->removeFrameReceiver(this, kFrameSlot);
}

void HViewWorker::slotPosition(const SharedFrameBuffer &message)
{
    // Asked for every message: a throttled descriptor counts its interval
    // from the asks.
    const bool limitsContent = describesLimitedContent();
    if (message.isEmpty())
        return;
    // A frame that another user has already made something of is left to
    // it while the view's content is limited.
    if (limitsContent && message.isAttached())
        return;
    const FrameRecord frame(message.data());
    if (GroupHeader::at(frame.data(), frame.size()).isNull())
        return;
    try {
        showPosition(frame);
    } catch (const std::exception &e) {
        // A failure of this kind costs only the position: the frame still goes down the chain
        // below.
        logError(describeFailure(QStringLiteral("showing the position of frame %1 failed: %2\n%3")
                                     .arg(message.size())
                                     .arg(failureText(e), stackTrace(kPositionTraceDepth).join(QLatin1Char('\n')))));
    } catch (...) {
        // Whatever else was thrown leaves the frame's data in doubt.
        logCritical(describeFailure(
            QStringLiteral("showing the position of frame %1 failed; the frame is dropped").arg(message.size())));
        return;
    }
    if (m_ptrChain)
        emit pushedFrame(frame);
}

void HViewWorker::showPosition(const FrameRecord &frame)
{
    const GroupHeader group = GroupHeader::at(frame.data(), frame.size());
    // The division comes before the wrap, so wrapLength is in millimetres too. fmod keeps the sign
    // of its first argument: with a wrapLength of 100, a scan of 250 becomes 50, while -30 stays
    // -30.
    double scan = group.scanPosition() / InstrumentUnits::kPositionUnitFactor;
    const double index = group.indexPosition() / InstrumentUnits::kPositionUnitFactor;
    // A length of 0 or less is no wrap: a remainder by it is not a number.
    if (m_imageSettings.wrapScan && m_imageSettings.wrapLength > 0.0)
        scan = std::fmod(scan, m_imageSettings.wrapLength);
    hmi::param::ParamLocker locker;
    FileNode *file = fileList()->typedChild(m_fileKey);
    auto *view = dynamic_cast<DataViewParams *>(file->liveDataSource()->views()->child(objectName()));
    if (!view)
        throw HException(QStringLiteral("The view %1 of %2 is no 2D data view").arg(objectName(), m_fileKey),
                         HException::MissingObject);
    PairNode::setValues(*view->dataPosition(), scan, index);
    moveFollowingMaster(*view);
}

void HViewWorker::moveFollowingMaster(DataViewParams &view)
{
    auto *master = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*view.masterCursor()));
    if (!master || !master->followSource()->value())
        return;
    // setPosition takes the index before the scan, the reverse of the setValues call in
    // showPosition. A master without a first point is left alone.
    if (CursorMeasurements *first = master->point(0))
        first->setPosition(view.dataPosition()->rawIndexPosition()->value(),
                           view.dataPosition()->rawScanPosition()->value());
}

// More than a plain getter: a throttled descriptor counts each ask, so slotPosition calls this
// once per message.
bool HViewWorker::describesLimitedContent() const
{
    const ViewContentDescriptor *descriptor = m_ptrView ? m_ptrView->contentDescriptor() : nullptr;
    return descriptor && descriptor->value();
}

void HViewWorker::applySettings3(const FrameDecoder &decode, const AScanSettings &stage, const GridSettings &image)
{
    if (m_ptrChain)
        applyStageSettings(m_storedFramesMode ? 1 : 0, decode, stage, image);
}

void HViewWorker::applySettings4(const FrameSelection &source, const FrameDecoder &decode, const AScanSettings &stage,
                                 const GridSettings &image)
{
    if (!m_ptrChain)
        return;
    applyTo(0, source);
    applyStageSettings(1, decode, stage, image);
}

void HViewWorker::applyStageSettings(int first, const FrameDecoder &decode, const AScanSettings &stage,
                                     const GridSettings &image)
{
    // With a frame reader, a decoder, one middle stage and an image stage, first is 1 and last is
    // 3: the decoder settings go to 1, the stage settings to 2, the image settings to 3. When
    // first equals last, only the decoder settings are handed out.
    const int last = m_ptrChain->stageCount() - 1;
    if (first > last)
        return;
    applyTo(first, decode);
    for (int i = first + 1; i < last; ++i)
        applyTo(i, stage);
    if (last > first)
        applyTo(last, image);
    // Kept even when the last stage refused them, because showPosition takes the scan wrap from
    // here.
    m_imageSettings = image;
}

void HViewWorker::applyTo(int index, const StageSettings &settings)
{
    try {
        m_ptrChain->stage(index)->setSettings(settings);
    } catch (const std::exception &e) {
        logError(describeFailure(QStringLiteral("stage %1 refused its settings: %2").arg(index).arg(failureText(e))));
    }
}

QString HViewWorker::describeFailure(const QString &what) const
{
    return QStringLiteral("The render thread of view %1: %2").arg(objectName(), what);
}

void HViewWorker::buildChain()
{
    m_ptrChain.reset(new FrameReaderSet);
    if (m_storedFramesMode)
        m_ptrChain->append(new FrameReader);
    // The stages are made here, in the worker's thread, because a QObject belongs to the thread
    // that creates it.
    for (const AbstractStageCreator *creator : m_creators)
        m_ptrChain->append(creator->create(nullptr));
    if (m_ptrChain->stageCount() == 0) {
        logError(describeFailure(QStringLiteral("the view type gives no stages")));
        m_ptrChain.reset();
        return;
    }
    if (!m_storedFramesMode)
        m_ptrChain->setSource(this, SIGNAL(pushedFrame(FrameRecord)));
    // The image stage's kind says how its results come back.
    const int kind = m_ptrChain->last()->outputKind();
    if (kind == SampleStage::BlockOutput)
        m_ptrChain->setReceiver(this, SLOT(slotFrame(SampleBlock)));
    else if (kind == SampleStage::BlockListOutput)
        m_ptrChain->setReceiver(this, SLOT(slotFrameList(QList<SampleBlock>)));
    m_ptrChain->chainReaders();
    // Chunks need a decoder of one block a frame and a stage to take them.
    if (m_storedFramesMode && m_decodesFramesApart && m_ptrChain->stageCount() > 2
        && m_ptrChain->stage(1)->outputKind() == SampleStage::BlockOutput)
        m_ptrChunkedReader.reset(new ChunkedStageReader);
}

void HViewWorker::readInChunks()
{
    SampleStage *next = m_ptrChain->stage(2);
    // The head and the decoder lend only their settings and are not started here. The unchecked
    // cast relies on the head being the frame reader, which holds because buildChain makes a
    // chunked reader in stored-frames mode only.
    m_ptrChunkedReader->read(static_cast<const FrameSelection &>(*m_ptrChain->head()->settings()), *m_creators.first(),
                             *m_ptrChain->stage(1)->settings(),
                             [next](const SampleBlock &block) { next->slotBlock(block); });
}

void HViewWorker::run()
{
    buildChain();
    exec();
    // Stages and reader are released in the thread that made them, before wait returns to the
    // owner.
    m_ptrChunkedReader.reset();
    m_ptrChain.reset();
}

void HViewWorker::slotFrame(const SampleBlock &frame)
{
    RenderInput input;
    input.kind = RenderInput::Frame;
    // The block may point into a frame record that goes after this emit.
    input.frame = frame.keepable();
    render(input);
}

// Null blocks stay in the list but are not counted: blocks of 100 samples, null and 50 samples
// give three entries, a frameCount of 2 and a sampleCount of 150.
void HViewWorker::slotFrameList(const QList<SampleBlock> &frames)
{
    RenderInput input;
    input.kind = frames.isEmpty() ? RenderInput::Reset : RenderInput::FrameList;
    input.frames = frames;
    for (const SampleBlock &frame : frames) {
        if (frame.isNull())
            continue;
        ++input.frameCount;
        input.sampleCount += frame.count();
    }
    render(input);
}

void HViewWorker::render(RenderInput &input)
{
    // Set even when the view then refuses the frame: the chain did deliver, so slotRefresh must
    // not follow with an empty picture.
    m_renderedInRead = true;
    if (!m_ptrView)
        return;
    HViewLock lock(m_ptrView);
    if (!m_ptrView->acceptsFrames())
        return;
    m_ptrView->setRenderInProgress(true);
    try {
        if (renderInto(*m_ptrView, input))
            emit frameRendered();
    } catch (const std::exception &e) {
        logError(describeFailure(QStringLiteral("rendering failed: %1").arg(failureText(e))));
    }
    // Reached after a logged failure too; otherwise the view would stay marked as rendering.
    m_ptrView->setRenderInProgress(false);
}

bool HViewWorker::renderInto(HView &view, RenderInput &input)
{
    // Views whose post-construction asks for it draw nothing of a file that
    // shows its instrument's last frame.
    DrawingCanvas *canvas = view.geometry().canvas;
    if (!canvas)
        return false;
    if (input.kind == RenderInput::Reset) {
        canvas->clear();
    } else {
        if ((view.fileMode() == ShowingLastAnalysisState && view.postConstructFlag() == 1) || view.updatesSuppressed())
            return false;
        input.generation = m_settingsGeneration;
        // With the view at 5 and a frame of 6, the view is asked to go to 6, and the frame is
        // drawn if it did. A late frame of 5 for a view at 6 is dropped when the reset leaves the
        // view at 6. The canvas is cleared in both cases.
        if (input.generation != view.renderGeneration()) {
            view.resetToGeneration(input.generation);
            canvas->clear();
            if (input.generation != view.renderGeneration())
                return false;
        }
    }
    view.setRenderData(input);
    view.applyRenderRequest(input);
    for (const RenderStep &step : view.renderList())
        step(view.dataMapping(), view.geometry(), input);
    return true;
}
