#pragma once

// Receives what the last stage of a chain emits and keeps it, the blocks
// made private so that they outlive the frames they point into.
#include "document/frames/framerecord.h"
#include "document/frames/sampleblock.h"

#include <QList>
#include <QObject>

#include <vector>

class BlockRecorder : public QObject
{
    Q_OBJECT

public:
    std::vector<SampleBlock> blocks;
    std::vector<QList<SampleBlock>> lists;
    std::vector<QByteArray> frames;

public slots:
    void slotBlock(const SampleBlock &block);
    void slotBlockList(const QList<SampleBlock> &list);
    void slotFrame(const FrameRecord &frame);
};
