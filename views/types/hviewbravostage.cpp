/*
 * Answers each frame with exactly one signal; the null and range checks come first, so findGroup
 * runs only on frames that passed them.
 */
#include "views/types/hviewbravostage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

void HViewBravoStage::slotFrame(const FrameRecord &frame)
{
    if (frame.isNull() || isGroupOutOfRange(frame)) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const GroupHeader group = frame.findGroup(quint32(decoder().groupNumber));
    emit signalBlockReady(group.isNull() ? SampleBlock() : groupSamples(group));
}
