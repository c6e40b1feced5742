/*
 * Emits one block for each frame on every path: an empty one, one filled with the no-data code, or
 * the base stage's block with its sampleless lines marked and its positions attached.
 */
#include "views/types/topviewlinestage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"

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
    SampleBlock values = pixelsOf(frame);
    if (values.isNull()) {
        emit signalBlockReady(SampleBlock::owning(quint32(lines.size()), qint16(imageconstants::firstCode), 0, 0));
        return;
    }
    // This vector is a separate copy, so changes to it reach the block only through
    // setGateBIndices below.
    QVector<qint32> positions = values.sourceIndices();
    qint16 *out = values.mutableSamples();
    for (int line = 0; line < lines.size(); ++line) {
        if (!lines.at(line).positions().isEmpty())
            continue;
        out[line] = qint16(imageconstants::firstCode);
        positions[line] = noPosition;
    }
    values.setGateBIndices(std::move(positions));
    emit signalBlockReady(values);
}
