#include "document/live/acquisitionlink.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/acquisitionmode.h"
#include "document/live/acquisitionstate.h"
#include "document/live/framecollector.h"
#include "document/live/frameprocessingworker.h"
#include "document/live/framerecorder.h"
#include "document/live/linkanchor.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/secondaryprofileflag.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "hcl/hclinstrument.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QThread>

namespace {

const QEvent::Type kLinkFrameEventType = QEvent::Type(5329);
constexpr int kLinkIdleTimeoutMs = 30000;
constexpr int kLinkStackDepth = 10;

// One frame for one method of a receiver of the link's own thread.
class LinkFrameEvent : public QEvent
{
public:
    LinkFrameEvent(const SharedFrameBuffer &frame, const QByteArray &method)
        : QEvent(kLinkFrameEventType)
        , frame(frame)
        , method(method)
    {
    }
    const SharedFrameBuffer frame;
    const QByteArray method;
};

// "1slotName(SharedFrameBuffer)" -> "slotName".
QByteArray linkMethodName(const char *member)
{
    QByteArray text(member ? member : "");
    if (!text.isEmpty() && text.at(0) >= '0' && text.at(0) <= '9')
        text.remove(0, 1);
    const int bracket = text.indexOf('(');
    return bracket < 0 ? text : text.left(bracket);
}

QString linkText(const char *text)
{
    return QCoreApplication::translate("AcquisitionLink", text);
}

} // namespace

AcquisitionLink::AcquisitionLink(FileNode *file, const QString &name)
    : Param(file, name)
    , LiveDataSource(this)
{
    m_state.reset(new AcquisitionState(this));
    m_anchor = LinkAnchor::create(this);
    m_worker = new FrameProcessingWorker;
    m_workerThread = new QThread;
    m_workerThread->setObjectName(file->objectName() + QStringLiteral("_frames"));
    m_worker->moveToThread(m_workerThread);
    connect(this, &AcquisitionLink::frameReady, m_worker, &FrameProcessingWorker::processFrame, Qt::QueuedConnection);

    hmi::param::ParamLocker locker;
    Param *root = hmi::param::ParamSys::hasRoot() ? hmi::param::ParamSys::rootNode() : nullptr;
    if (!root || !file->parentParam() || file->parentParam() != root->findChild(QStringLiteral("files"))) {
        // A scratch copy of a file drives no instrument.
        m_state->enabled->setValue(false);
        return;
    }
    try {
        m_recorder = new FrameRecorder(this);
        m_collector.reset(new FrameCollector(this, file));
        registerWatches();
        m_workerThread->start();
    } catch (...) {
        tearDown();
        throw;
    }
}

AcquisitionLink::~AcquisitionLink()
{
    tearDown();
}

void AcquisitionLink::tearDown()
{
    hmi::param::ParamLocker locker;
    // Nothing that another thread holds reaches the link from now on.
    m_anchor->detach();
    if (m_recorder)
        m_recorder->close();
    m_collector.reset();
    if (m_state->instrument) {
        disconnectFetching();
        m_state->instrument->disconnect(this);
        try {
            m_state->instrument->detach();
        } catch (const HException &e) {
            logWarning(QStringLiteral("%1: the instrument did not let the file go: %2").arg(pathText(), e.message()));
        }
    }
    {
        QMutexLocker receiversLocker(&m_state->receiversMutex);
        for (const AcquisitionState::Receiver &receiver : qAsConst(m_state->receivers)) {
            if (receiver.object)
                receiver.object->removeEventFilter(this);
        }
    }
    // The worker never takes the parameter lock: its thread ends while the
    // lock is held.
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_worker;
    delete m_workerThread;
    m_state.reset();
}

FileNode *AcquisitionLink::file() const
{
    return static_cast<FileNode *>(parentParam());
}

ConfigRoot *AcquisitionLink::config() const
{
    return file()->configRoot();
}

hmi::param::BoolValueLeaf *AcquisitionLink::enabledLeaf() const
{
    return m_state->enabled;
}

hmi::param::Trigger *AcquisitionLink::trigger(int role) const
{
    return m_state->trigger(AcquisitionState::TriggerRole(role));
}

bool AcquisitionLink::addFrameReceiver(QObject *receiver, const char *member)
{
    if (!receiver || !member)
        return false;
    if (receiver->thread() != thread()) {
        // A second registration replaces the first: one connection per pair.
        disconnect(m_worker, SIGNAL(frameProcessed(SharedFrameBuffer)), receiver, member);
        return bool(
            connect(m_worker, SIGNAL(frameProcessed(SharedFrameBuffer)), receiver, member, Qt::QueuedConnection));
    }
    const QByteArray method = linkMethodName(member);
    QMutexLocker locker(&m_state->receiversMutex);
    receiver->installEventFilter(this);
    for (const AcquisitionState::Receiver &known : qAsConst(m_state->receivers)) {
        if (known.object == receiver && known.method == method)
            return true;
    }
    m_state->receivers.append({receiver, method});
    return true;
}

bool AcquisitionLink::removeFrameReceiver(QObject *receiver, const char *member)
{
    if (!receiver || !member)
        return false;
    if (receiver->thread() != thread())
        return disconnect(m_worker, SIGNAL(frameProcessed(SharedFrameBuffer)), receiver, member);
    const QByteArray method = linkMethodName(member);
    QMutexLocker locker(&m_state->receiversMutex);
    bool removed = false;
    for (int i = m_state->receivers.size() - 1; i >= 0; --i) {
        if (m_state->receivers.at(i).object == receiver && m_state->receivers.at(i).method == method) {
            m_state->receivers.removeAt(i);
            removed = true;
        }
    }
    // Another method of the receiver still takes frames through the filter.
    if (!hasReceiverLocked(receiver))
        receiver->removeEventFilter(this);
    return removed;
}

bool AcquisitionLink::hasReceiverLocked(const QObject *receiver) const
{
    for (const AcquisitionState::Receiver &known : qAsConst(m_state->receivers)) {
        if (known.object == receiver)
            return true;
    }
    return false;
}

SharedFrameBuffer AcquisitionLink::lastFrame() const
{
    QMutexLocker locker(&m_state->receiversMutex);
    return m_state->lastFrame;
}

void AcquisitionLink::distributeFrame(const SharedFrameBuffer &frame)
{
    // The frame it replaces is let go after the mutex: its release may reach
    // the link.
    SharedFrameBuffer previous;
    {
        QMutexLocker locker(&m_state->receiversMutex);
        previous = m_state->lastFrame;
        m_state->lastFrame = frame;
        for (const AcquisitionState::Receiver &receiver : qAsConst(m_state->receivers)) {
            if (receiver.object)
                QCoreApplication::postEvent(receiver.object, new LinkFrameEvent(frame, receiver.method));
        }
    }
    emit frameReady(frame);
}

bool AcquisitionLink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != kLinkFrameEventType)
        return Param::eventFilter(watched, event);
    const auto *frameEvent = static_cast<const LinkFrameEvent *>(event);
    QMetaObject::invokeMethod(watched, frameEvent->method.constData(), Qt::DirectConnection,
                              Q_ARG(SharedFrameBuffer, frameEvent->frame));
    return true;
}

void AcquisitionLink::setRecording(bool on)
{
    hmi::param::ParamLocker locker;
    if (m_state->instrument)
        m_state->instrument->setRecording(on);
}

void AcquisitionLink::requestRecordingCheck()
{
    QMetaObject::invokeMethod(this, "checkRecordingPossible", Qt::QueuedConnection);
}

void AcquisitionLink::checkRecordingPossible()
{
    hmi::param::ParamLocker locker;
    if (AcquisitionMode::modeOf(*config()) != RecordingAnalysisState
        || config()->inspection()->secondaryProfileFlag()->value())
        return;
    setRecording(false);
    emit errorOccurred(
        linkText("Recording"),
        linkText("%1 cannot be recorded: its configuration names no folder to record into.").arg(file()->objectName()));
}

void AcquisitionLink::connectRecordingCheck()
{
    config()->inspection()->secondaryProfileFlag()->connectAffected(this, SLOT(checkRecordingPossible()));
}

void AcquisitionLink::disconnectRecordingCheck()
{
    disconnect(config()->inspection()->secondaryProfileFlag(), SIGNAL(affected()), this,
               SLOT(checkRecordingPossible()));
}

bool AcquisitionLink::isIdle() const
{
    hmi::param::ParamLocker locker;
    return !m_state->instrument || m_state->instrument->runState() == HclInstrument::Idle;
}

FrameRecorder *AcquisitionLink::recorder()
{
    if (m_recorder)
        m_recorder->requestResume();
    return m_recorder;
}

double AcquisitionLink::frameRate() const
{
    hmi::param::ParamLocker locker;
    return m_state->rateEstimator.rate() * m_state->rateFactor;
}

bool AcquisitionLink::isRecorderWriting() const
{
    return m_recorder && m_recorder->isWriting();
}

int AcquisitionLink::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (!m_state->trigger(AcquisitionState::ReconfigureTrigger)->isFired() || isIdle())
        return hmi::param::PreValidation::Valid;
    if (message)
        *message = linkText("The instrument of %1 acquires: stop it before changing its configuration.")
                       .arg(file()->objectName());
    return hmi::param::PreValidation::Invalid;
}

void AcquisitionLink::watchedParamChanged(hmi::param::Param *source)
{
    if (source == m_state->trigger(AcquisitionState::ReconfigureTrigger))
        markChanged(false);
}

void AcquisitionLink::waitUntilIdle()
{
    update(true);
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamSys::commitOrRejectPending();
    }
    QElapsedTimer elapsed;
    elapsed.start();
    while (!isIdle() || (AcquisitionMode::modeOf(*config()) == StoppedAnalysisState && isRecorderWriting())) {
        if (elapsed.elapsed() > kLinkIdleTimeoutMs) {
            logWarning(QStringLiteral("The instrument of %1 did not become idle in time:\n%2")
                           .arg(file()->objectName(), stackTrace(kLinkStackDepth).join(QLatin1Char('\n'))));
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, kLinkFrameEventType);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
}

void AcquisitionLink::shutDown(bool disable)
{
    {
        hmi::param::ParamLocker locker;
        AcquisitionMode::setMode(*config(), StoppedAnalysisState);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    waitUntilIdle();
    {
        hmi::param::ParamLocker locker;
        m_state->enabled->setValue(!disable);
    }
    update();
}

void AcquisitionLink::stopAndWait()
{
    if (isIdle() && (AcquisitionMode::modeOf(*config()) != StoppedAnalysisState || !isRecorderWriting()))
        return;
    {
        const QScopedValueRollback<bool> shuttingDown(m_state->shuttingDown, true);
        waitUntilIdle();
    }
    QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
}

void AcquisitionLink::setCurrentPosition(int flags, double scanValue, double indexValue)
{
    hmi::param::ParamLocker locker;
    if (flags & 1)
        position()->rawScanPosition()->setValue(scanValue);
    if (flags & 2)
        position()->rawIndexPosition()->setValue(indexValue);
    // The views keep the position they show in a member of their own; the
    // 3D views show none.
    const hmi::param::XmlSnapshot snapshot(position());
    for (hmi::param::Param *view : views()->children()) {
        if (auto *dataView = dynamic_cast<DataViewParams *>(view))
            snapshot.restoreInto(dataView->dataPosition());
    }
}

void AcquisitionLink::showInstrumentError(const QString &text)
{
    emit errorOccurred(linkText("Instrument"), text);
}

void AcquisitionLink::lockFileConfiguration()
{
    file()->lockConfiguration();
}

void AcquisitionLink::unlockFileConfiguration()
{
    file()->unlockConfiguration();
    QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
}
