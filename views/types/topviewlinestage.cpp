#include "views/types/topviewlinestage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"
#include "document/frames/groupheader.h"
#include "document/frames/samplepeak.h"

namespace {

// A line without samples has no place in the group.
constexpr qint32 noPosition = -1;

} // namespace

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
        QVector<qint32> positions(lines.size(), noPosition);
        for (int line = 0; line < lines.size(); ++line) {
            if (lines.at(line).positions().isEmpty())
                continue;
            const SamplePeak peak = lines.at(line).peak(samples);
            out[line] = peak.value;
            positions[line] = peak.index;
        }
        values.setGateBIndices(std::move(positions));
    }
    emit signalBlockReady(values);
}
