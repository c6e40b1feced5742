#pragma once

#include "document/live/livedatasource.h" // base class

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include <QByteArray>

#include <memory>

struct AcquisitionState;
class ConfigRoot;
class FileNode;
class FrameCollector;
class FrameProcessingWorker;
class FrameRecorder;
class LinkAnchor;
class QThread;

namespace hmi {
namespace param {
class BoolValueLeaf;
class Trigger;
} // namespace param
} // namespace hmi

// The live side of an open file. Towards views and panels it is the file's
// LiveDataSource: cursor and view lists, the position node, the last frame
// and the frames handed to every registered receiver (by a posted event to
// those of its own thread, through its worker thread's queued signal to the
// others). Towards an instrument it attaches the instrument that the file's
// inspection section designates, starts and stops it by the file's
// acquisition mode, sends it the changed parts of the configuration that
// its triggers report, fetches its frames and records them in mode 3. A
// file node outside the list of open files gets a link that stays disabled
// and starts no thread. Lives in the main thread.
class AcquisitionLink : public hmi::param::Param, public LiveDataSource
{
    Q_OBJECT
    HMI_PARAM_TYPE(AcquisitionLink, hmi::param::Param)

public:
    // Built by the file node after its configuration root.
    AcquisitionLink(FileNode *file, const QString &name);
    ~AcquisitionLink() override;

    bool addFrameReceiver(QObject *receiver, const char *member) override;
    bool removeFrameReceiver(QObject *receiver, const char *member) override;
    SharedFrameBuffer lastFrame() const override;
    void setRecording(bool on) override;
    void requestRecordingCheck() override;
    void shutDown(bool disable) override;
    bool isIdle() const override;
    FrameRecorder *recorder() override;
    double frameRate() const override;
    void stopAndWait() override;
    void setCurrentPosition(int flags, double scanValue, double indexValue) override;

    // Refuses every change that a full push sends while the instrument is
    // not idle.
    int preValidate(QString *message) override;
    // A fired reconfiguration puts the link into the transaction's check.
    void watchedParamChanged(hmi::param::Param *source) override;

    // From any thread: keeps the frame as the last one and hands it to every
    // receiver.
    void distributeFrame(const SharedFrameBuffer &frame);
    // Under the lock, in the thread that signals the instrument's new
    // frames: fetches them up to the newest and distributes each.
    void fetchFrames();
    // Under the lock: the last handle of the frame of the number is gone.
    void frameReleased(quint64 number);

    hmi::param::BoolValueLeaf *enabledLeaf() const;
    hmi::param::Trigger *trigger(int role) const;

signals:
    // The instrument has been configured and started.
    void configured();
    void frameReady(const SharedFrameBuffer &frame);
    void errorOccurred(const QString &title, const QString &text);

public slots:
    // Attaches, starts, stops and configures the instrument as the file's
    // configuration and acquisition mode ask; reports failures through
    // errorOccurred and stays usable.
    void update();
    void update(bool);
    void showInstrumentError(const QString &text);
    // While the file records, switches recording off and reports when its
    // configuration no longer names a folder to record into.
    void checkRecordingPossible();
    // While the instrument is attached and the acquisition mode is 0, tells
    // it whether the file's encoders are encoded.
    void sendEncodedFlag();
    void lockFileConfiguration();
    void unlockFileConfiguration();

private slots:
    // Changes that several triggers report in one transaction lead to one
    // queued update.
    void requestUpdate();
    void runRequestedUpdate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Ends the threads and lets the instrument go, under the lock.
    void tearDown();
    FileNode *file() const;
    ConfigRoot *config() const;
    bool hasReceiverLocked(const QObject *receiver) const;
    // In the main thread, without the caller holding the lock: until the
    // instrument is idle and, in mode 0, the recording has ended; 30 s at
    // most.
    void waitUntilIdle();
    bool isRecorderWriting() const;

    void detachInstrument();
    void attachInstrument(hmi::param::Param *node);
    void reportUpdateFailure(const QString &message);
    // Logged, and shown in the link's thread.
    void reportFetchFailure(const QString &message);
    void updatePassive(int mode);
    void updateActive(int mode);
    void fullPush(int mode);
    void partialPush(int mode);
    void acknowledge(int role);
    void connectRecordingCheck();
    void disconnectRecordingCheck();
    void connectFetching();
    void disconnectFetching();

    void pushEncoders();
    void pushPositions();
    void pushEncoderOption();
    void acknowledgeOutputTriggers();
    void setPositionNode(double scanValue, double indexValue);

    void registerWatches();

    std::unique_ptr<AcquisitionState> m_state;
    std::shared_ptr<LinkAnchor> m_anchor;
    FrameProcessingWorker *m_worker = nullptr;
    QThread *m_workerThread = nullptr;
    FrameRecorder *m_recorder = nullptr;
    std::unique_ptr<FrameCollector> m_collector;
    bool m_updateRequested = false;
};
