#include "document/live/frameprocessingworker.h"

FrameProcessingWorker::FrameProcessingWorker(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("frameProcessing"));
}

FrameProcessingWorker::~FrameProcessingWorker() = default;

void FrameProcessingWorker::processFrame(const SharedFrameBuffer &frame)
{
    emit frameProcessed(frame);
}
