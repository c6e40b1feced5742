/*
 * Appends each arrival to its list in order, storing frames as deep copies and a null frame as an
 * empty array.
 */
#include "document/stages/blockrecorder.h"

void BlockRecorder::slotBlock(const SampleBlock &block)
{
    blocks.push_back(block.keepable());
}

void BlockRecorder::slotBlockList(const QList<SampleBlock> &list)
{
    lists.push_back(list);
}

void BlockRecorder::slotFrame(const FrameRecord &frame)
{
    frames.push_back(frame.isNull() ? QByteArray() : QByteArray(frame.data(), int(frame.size())));
}
