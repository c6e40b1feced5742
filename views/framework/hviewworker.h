#pragma once

#include "document/frames/framerecord.h"     // signal argument
#include "document/live/sharedframebuffer.h" // slot argument
#include "document/stages/gridsettings.h"    // the settings last applied

#include "views/framework/renderstep.h" // passed to the steps

#include <QAtomicInt>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class AScanSettings;
class AbstractStageCreator;
class ChunkedStageReader;
class DataViewParams;
class FrameDecoder;
class FrameReaderSet;
class FrameSelection;
class HView;
class StageSettings;

// The render thread of one view: a thread object that lives in its own
// thread, where it holds the view's chain of stages (a frame reader, then
// one stage per creator of the view type, decoder first and image stage
// last) and serves the view's requests, which all arrive as queued calls.
// In stored-frames mode the chain reads the frames of the view's file; in
// pushed mode the file's live side hands every frame to slotPosition, which
// shows its position, moves a following master cursor there and feeds the
// chain. Repeated read or refresh requests are served once, by the
// last of them. The chain exists only while the thread runs.
class HViewWorker : public QThread
{
    Q_OBJECT

public:
    // Copies the creators (not owned, they outlive the worker) and moves the
    // worker to its own thread. The view key names the worker and, with the
    // file key, the view structure whose position pushed frames set.
    // In stored-frames mode, a first creator that decodes frames apart
    // makes a stage per reading thread, and the frames are read and decoded
    // in chunks on several threads, their blocks handed to the next stage in
    // order.
    HViewWorker(const QList<const AbstractStageCreator *> &creators, HView *view, bool storedFramesMode,
                const QString &fileKey, const QString &viewKey, bool decodesFramesApart = false);
    // Stops a running thread first.
    ~HViewWorker() override;

    bool isStoredFramesMode() const { return m_storedFramesMode; }
    HView *view() const { return m_ptrView; }

    // From the owner's thread: disconnects every signal of the worker, ends
    // its event loop and waits for the thread; returns at once for a thread
    // that never started.
    void stop();
    bool connectOutput(QObject *receiver, const char *slot);
    bool isOutputConnected() const { return m_outputConnected; }
    // Disconnects all of the worker's signals; always true.
    bool disconnectOutput();

    // From any thread: queue one request each; a burst is served once.
    void requestRead();
    void requestRefresh();
    // From any thread: queue copies of the settings for the chain, with or
    // without the frame reader's selection. The frames the chain makes
    // under them belong to the view's settings generation given.
    void postSettings(int generation, const FrameSelection &source, const FrameDecoder &decode,
                      const AScanSettings &stage, const GridSettings &image);
    void postSettings(int generation, const FrameDecoder &decode, const AScanSettings &stage,
                      const GridSettings &image);

    // Under the parameter lock, in the owner's thread: the file's live side
    // no longer hands frames to the worker; false when the live side did
    // not know the worker although it had subscribed.
    bool unsubscribe();

signals:
    // After each rendering pass.
    void frameRendered();
    // The pushed frame for the head of the chain, valid during the emit.
    void pushedFrame(const FrameRecord &frame);

public slots:
    void slotRead();
    void slotRefresh();
    // Registers the worker with the file's live side as a receiver of its
    // frames; a refusal is logged and the worker goes on without them.
    void slotSubscribe();
    // A frame of the live side: its position becomes the position the view
    // shows and that of the first point of a master cursor set to follow,
    // then the frame goes through the chain. While the view's content
    // descriptor is set, a frame that already keeps an attachment is
    // ignored.
    void slotPosition(const SharedFrameBuffer &message);
    // The settings front to back: the selection to the frame reader, the
    // decoder's to the first stage made by a creator, the stage settings to
    // every stage between it and the last one, the image settings to the
    // last. A stage that refuses its settings is logged and keeps its own.
    void applySettings3(const FrameDecoder &decode, const AScanSettings &stage, const GridSettings &image);
    void applySettings4(const FrameSelection &source, const FrameDecoder &decode, const AScanSettings &stage,
                        const GridSettings &image);
    // Render what left the chain into the view, under the view lock, when
    // the view takes frames: a frame of another settings generation first
    // runs the view's reset operation and clears the canvas, and is drawn
    // only when the view then has the frame's generation; an empty list
    // clears the canvas and lets the steps draw what stays.
    void slotFrame(const SampleBlock &frame);
    void slotFrameList(const QList<SampleBlock> &frames);

protected:
    void run() override;

private:
    // Pending counts of the queued requests; false unless this was the last.
    static bool isLastOfBurst(QAtomicInt &pending);
    void buildChain();
    // The head's selection through the decoder's copies on the chunked
    // reader's threads, into the stage after the decoder.
    void readInChunks();
    // The decoder, the stages between, the image stage; the first of them at
    // index `first` of the chain.
    void applyStageSettings(int first, const FrameDecoder &decode, const AScanSettings &stage,
                            const GridSettings &image);
    void applyTo(int index, const StageSettings &settings);
    // The position of the frame's first group, in millimetres, the scan
    // position wrapped when the image settings ask for it.
    void showPosition(const FrameRecord &frame);
    // Under the parameter lock: the first point of the view's master
    // cursor, while that cursor is set to follow its source, takes the
    // position the view shows.
    void moveFollowingMaster(DataViewParams &view);
    // The flag of the view's content descriptor; false without a view.
    bool describesLimitedContent() const;
    void render(RenderInput &input);
    // Under the view lock, with the view marked as rendering.
    bool renderInto(HView &view, RenderInput &input);
    QString describeFailure(const QString &what) const;

    HView *m_ptrView;
    bool m_outputConnected = false;
    // Made and deleted by run, in the worker's thread.
    std::unique_ptr<FrameReaderSet> m_ptrChain;
    const QList<const AbstractStageCreator *> m_creators;
    const bool m_storedFramesMode;
    // Made with the chain when the frames are read in chunks.
    std::unique_ptr<ChunkedStageReader> m_ptrChunkedReader;
    const bool m_decodesFramesApart;
    const QString m_fileKey;
    QAtomicInt m_pendingRefresh;
    QAtomicInt m_pendingRead;
    // The image settings last applied and the view's settings generation
    // they came with, read by the worker's thread only.
    GridSettings m_imageSettings;
    int m_settingsGeneration = 0;
    // Whether the chain handed the worker a rendering during the read of
    // stored frames under way; worker's thread only.
    bool m_renderedInRead = false;
    std::atomic<bool> m_subscribed{false};
};
