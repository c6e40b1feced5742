#include "views/types/topviewlinestage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"
#include "document/frames/groupheader.h"
#include "document/frames/samplepeak.h"

void TopViewLineStage::slotFrame(const FrameRecord &frame)
{
    if (frame.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const QList<FrameSampleList> &lines = decoder().pixelSources;
    const GroupHeader group =
        isGroupOutOfRange(frame) ? GroupHeader() : frame.findGroup(quint32(decoder().groupNumber));
    const qint32 scan = group.isNull() ? 0 : group.scanPosition();
    const qint32 index = group.isNull() ? 0 : group.indexPosition();
    SampleBlock values = SampleBlock::owning(quint32(lines.size()), qint16(imageconstants::firstCode), scan, index);
    if (!group.isNull()) {
        const SampleBlock samples = groupSamples(group);
        qint16 *out = values.mutableSamples();
        for (int line = 0; line < lines.size(); ++line) {
            if (!lines.at(line).positions().isEmpty())
                out[line] = lines.at(line).peak(samples).value;
        }
    }
    emit signalBlockReady(values);
}
