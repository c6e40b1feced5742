#include "document/live/framerecorder.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/live/acquisitionlink.h"
#include "document/live/acquisitionmode.h"
#include "document/live/instrumentunits.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

const char *const kRecorderFrameSlot = SLOT(writeFrame(SharedFrameBuffer));
// The message box icon of a failed recording.
constexpr int kRecorderCriticalIcon = 3;

QString recorderText(const char *text)
{
    return QCoreApplication::translate("FrameRecorder", text);
}

// The recorders that close() left to end on their own and that are not yet
// deleted.
QMutex g_leftMutex;
QList<FrameRecorder *> &leftRecorders()
{
    static QList<FrameRecorder *> left;
    return left;
}

} // namespace

class FrameRecorder::Step
{
public:
    explicit Step(FrameRecorder &recorder)
        : m_steps(recorder.m_steps)
    {
        ++m_steps;
    }
    ~Step() { --m_steps; }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    std::atomic<int> &m_steps;
};

FrameRecorder::FrameRecorder(AcquisitionLink *link)
    : m_fileKey(link->parentParam()->objectName())
{
    setObjectName(m_fileKey + QStringLiteral("_recorder"));
    connect(link, &AcquisitionLink::configured, this, &FrameRecorder::start);
    connect(this, &QThread::finished, this, &FrameRecorder::release, Qt::DirectConnection);
    QThread::start(QThread::LowestPriority);
    moveToThread(this);
}

FrameRecorder::~FrameRecorder()
{
    QMutexLocker locker(&g_leftMutex);
    leftRecorders().removeOne(this);
}

void FrameRecorder::close()
{
    m_closing = true;
    quit();
    // A step that has begun may be waiting for the lock that the caller
    // holds; such a thread ends as soon as the lock is free.
    if (m_steps == 0) {
        wait();
        return;
    }
    QMutexLocker locker(&g_leftMutex);
    leftRecorders().append(this);
    // Once for the application object: its end empties the routines.
    qRemovePostRoutine(&FrameRecorder::finishLeftRecorders);
    qAddPostRoutine(&FrameRecorder::finishLeftRecorders);
}

void FrameRecorder::finishLeftRecorders()
{
    QList<FrameRecorder *> left;
    {
        QMutexLocker locker(&g_leftMutex);
        left.swap(leftRecorders());
    }
    for (FrameRecorder *recorder : qAsConst(left)) {
        recorder->wait();
        delete recorder;
    }
}

void FrameRecorder::release()
{
    // The thread may end after the application object has gone.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        moveToThread(application->thread());
        deleteLater();
    }
}

FileNode *FrameRecorder::fileLocked() const
{
    FileList *files = fileList();
    if (!files || !files->hasChild(m_fileKey))
        return nullptr;
    return dynamic_cast<FileNode *>(files->child(m_fileKey));
}

bool FrameRecorder::isWriting() const
{
    hmi::param::ParamLocker locker;
    return m_store && m_store->isOpen();
}

void FrameRecorder::start()
{
    const Step step(*this);
    if (m_closing || QThread::currentThread() != this || !hmi::param::ParamSys::hasRoot())
        return;
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = m_closing || m_store ? nullptr : fileLocked();
        if (!file)
            return;
        ConfigRoot *config = file->configRoot();
        AnalysisStateLeaf *mode = config->analysisState();
        disconnect(mode, SIGNAL(affected()), this, SLOT(start()));
        if (AcquisitionMode::modeOf(*config) != RecordingAnalysisState) {
            mode->connectAffected(this, SLOT(start()));
            return;
        }
        file->openExportStore(QString());
        m_store = file->secondaryFrameStore();
        m_encoded = config->encoders()->isEncoded();
        if (m_encoded)
            m_paused = false;
        file->liveDataSource()->addFrameReceiver(this, kRecorderFrameSlot);
    } catch (const HException &e) {
        logError(QStringLiteral("Recorder of %1: the recording could not start: %2").arg(m_fileKey, e.message()));
    }
}

void FrameRecorder::writeFrame(const SharedFrameBuffer &frame)
{
    const Step step(*this);
    if (m_closing)
        return;
    hmi::param::ParamLocker locker;
    if (m_closing || !m_store || !m_store->isOpen())
        return;
    const QByteArray &bytes = frame.data();
    if (bytes.isEmpty()) {
        finish();
        return;
    }
    const GroupHeader first = GroupHeader::at(bytes.constData(), bytes.size());
    if (first.isNull() || bytes.at(GroupHeader::kWriterMarkOffset) == 0 || (m_paused && !m_resumeRequested))
        return;
    m_resumeRequested = false;
    const qint64 size = FrameRecord(bytes).usedSize();
    if (size < 0)
        return;
    try {
        FileNode *file = fileLocked();
        qint64 key = 0;
        if (!file || !keyOf(*file, bytes, key))
            return;
        m_store->writeFrame(key, bytes.left(int(size)));
    } catch (const HException &e) {
        postUserMessage(kRecorderCriticalIcon, recorderText("The recording has stopped: a frame could not be written."),
                        QString(), e.message());
        logError(QStringLiteral("Recorder of %1: writing a frame failed: %2").arg(m_fileKey, e.message()));
        if (FileNode *file = fileLocked())
            file->liveDataSource()->requestRecordingCheck();
        finish();
    }
}

bool FrameRecorder::keyOf(FileNode &file, const QByteArray &bytes, qint64 &key) const
{
    if (!m_encoded) {
        key = m_store->frameCount();
        return true;
    }
    const GroupHeader first = GroupHeader::at(bytes.constData(), bytes.size());
    double scan = first.scanPosition() / InstrumentUnits::kPositionUnitFactor;
    const double index = first.indexPosition() / InstrumentUnits::kPositionUnitFactor;
    const EncodersConfig *encoders = file.configRoot()->encoders();
    if (encoders->circumferentialReset()->value())
        scan = std::fmod(scan, encoders->scanAxis()->distanceValue());
    if (!encoders->containsPoint(scan, index))
        return false;
    key = encoders->gridIndexOf(scan, index);
    return true;
}

void FrameRecorder::finish()
{
    FileNode *file = fileLocked();
    // The store belongs to the file: without it there is nothing to close.
    if (file) {
        try {
            file->writeExportStore();
            file->liveDataSource()->removeFrameReceiver(this, kRecorderFrameSlot);
        } catch (const HException &e) {
            logError(QStringLiteral("Recorder of %1: the recording's properties were not written: %2")
                         .arg(m_fileKey, e.message()));
        }
        try {
            m_store->close(true);
        } catch (const HException &e) {
            logError(QStringLiteral("Recorder of %1: the recording was not closed: %2").arg(m_fileKey, e.message()));
        }
    }
    m_store = nullptr;
}
