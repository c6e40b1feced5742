#pragma once

#include "document/live/sharedframebuffer.h" // signal argument

#include <QObject> // base class

// Lives in the acquisition link's worker thread: every frame the link
// distributes passes through it, and it hands the frame on to the link's
// receivers of other threads. It never takes the parameter lock, so the link
// may wait for its thread while holding it.
class FrameProcessingWorker : public QObject
{
    Q_OBJECT

public:
    explicit FrameProcessingWorker(QObject *parent = nullptr);
    ~FrameProcessingWorker() override;

signals:
    void frameProcessed(const SharedFrameBuffer &frame);

public slots:
    void processFrame(const SharedFrameBuffer &frame);
};
