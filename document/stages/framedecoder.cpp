#include "document/stages/framedecoder.h"

#include "document/frames/framerecord.h"

bool FrameDecoder::hasValidSyncGate() const
{
    if (!syncGate.enabled)
        return true;
    if (syncGate.windowEnd < syncGate.windowStart)
        return false;
    return syncGate.isTargetInWindow();
}

bool FrameDecoder::isOutOfRange(const FrameRecord &frame) const
{
    // Compared as unsigned: a negative group or beam is out of range too.
    if (quint32(groupNumber) >= frame.groupCount())
        return true;
    if (fixedLayout)
        return quint32(beamIndex) >= quint32(fixedBeamCount) || fixedBeamCount <= 0;
    if (!frame.hasValidGroupCount())
        return true;
    const GroupHeader group = frame.findGroup(quint32(groupNumber));
    if (group.isNull())
        return true;
    return quint32(beamIndex) >= group.beamCount();
}
