#pragma once

#include "document/live/sharedframebuffer.h" // slot argument

#include <QString>
#include <QThread> // base class

#include <atomic>

class AcquisitionLink;
class FileNode;
class FrameStore;

// Writes the frames of a recording acquisition (acquisition mode 3) into its
// file's export store, in a thread of its own at the lowest priority: with
// encoders each frame under the grid index of its position, so that a
// position scanned again replaces its frame, otherwise in arrival order.
// The empty frame ends the recording: the file's properties are written
// into the store and it is closed. The recorder finds its file by key under
// the parameter lock at every step, so a file that is gone is never touched.
class FrameRecorder : public QThread
{
    Q_OBJECT

public:
    // Starts the thread and moves the recorder into it; the link's
    // configured() starts a recording.
    explicit FrameRecorder(AcquisitionLink *link);
    ~FrameRecorder() override;

    // A store is open for frames; takes the lock.
    bool isWriting() const;
    // Lets one frame through while writing is paused.
    void requestResume() { m_resumeRequested = true; }
    // From the link's thread, under the parameter lock, when the link goes:
    // no step of a recording runs any more and the thread ends. The thread is
    // waited for unless a step is waiting for the lock the caller holds;
    // either way the recorder deletes itself in the main thread once its
    // thread has finished. A recorder left to end on its own is waited for
    // and deleted when the application object goes at the latest.
    void close();
    // A step has begun in the recorder's thread and not ended.
    bool isInStep() const { return m_steps > 0; }
    // From the main thread without the parameter lock: waits for the threads
    // of the recorders that close() left to end on their own and deletes
    // them. The application object's end runs it, after which no event loop
    // would delete them and the process may end while their threads run.
    static void finishLeftRecorders();

public slots:
    // Begins recording when the file's acquisition mode is 3; otherwise runs
    // again when the mode changes.
    void start();
    void writeFrame(const SharedFrameBuffer &frame);
    // Back to the main thread, deleted there later; without an application
    // object nothing would delete it, and it stays.
    void release();

private:
    // One step of the recorder's thread, counted so that close() knows
    // whether the thread may be waiting for the parameter lock.
    class Step;

    // Under the lock: the recorder's file, null when it is no longer open.
    FileNode *fileLocked() const;
    // The store's key of the frame; false when the frame is not written.
    bool keyOf(FileNode &file, const QByteArray &bytes, qint64 &key) const;
    void finish();

    const QString m_fileKey;
    FrameStore *m_store = nullptr;
    bool m_encoded = false;
    bool m_paused = false;
    std::atomic<bool> m_resumeRequested{false};
    std::atomic<bool> m_closing{false};
    std::atomic<int> m_steps{0};
};
