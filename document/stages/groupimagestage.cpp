/*
 * Sends each frame down one of four paths, tried in this order: the synchronised image, the whole
 * group through the reused window, the fixed run, and groupImage for trimming, rejecting or
 * rebuilding. The results are either views of samples held elsewhere or images built anew from
 * zeros, and copySamples detaches the views before they are emitted. m_window is the one thing
 * kept from frame to frame.
 */
#include "document/stages/groupimagestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

#include <algorithm>
#include <cstdint>

namespace groupimagestage {

quint64 samplesOf(const GroupHeader &group)
{
    // Widened before multiplying, so that the product is not cut to 32 bits.
    return quint64(group.beamCount()) * group.samplesPerBeam();
}

} // namespace groupimagestage

bool GroupImageStage::hasMoreSamplesThanExpected(const GroupHeader &group) const
{
    // A negative expected count wraps to a large one, -1 to 4294967295, instead of making every
    // group look too large.
    return groupimagestage::samplesOf(group) > quint64(quint32(decoder().expectedSampleCount));
}

bool GroupImageStage::hasFewerSamplesThanExpected(const GroupHeader &group) const
{
    return groupimagestage::samplesOf(group) < quint64(quint32(decoder().expectedSampleCount));
}

void GroupImageStage::slotFrame(const FrameRecord &frame)
{
    const FrameDecoder &settings = decoder();
    // The walk to the group also finds no group past the record's count.
    const GroupHeader group = frame.isNull() ? GroupHeader() : frame.findGroup(quint32(settings.groupNumber));
    if (group.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    if (settings.syncGate.enabled && settings.alignOnSync && !settings.fixedLayout) {
        // Declared here because the returned block may point into it: it has to live until the
        // direct receivers have returned from the emit.
        SampleBlock image;
        emit signalBlockReady(synchronisedImage(frame, group, image));
        return;
    }
    // The whole group as it is: the last window moved onto this frame and
    // handed on itself, with no handle made for it.
    if (!settings.fixedLayout && !settings.multiplexed
        && groupimagestage::samplesOf(group) == quint64(quint32(settings.expectedSampleCount))) {
        layWindow(frame, group);
        if (settings.copySamples)
            m_window.detach();
        emit signalBlockReady(m_window);
        return;
    }
    // The fixed layout takes its size from the settings alone and is not compared with
    // expectedSampleCount. The product is formed in 64 bits.
    SampleBlock block = settings.fixedLayout
        ? runOf(frame, group, 0, qint64(settings.fixedBeamCount) * settings.fixedSamplesPerBeam)
        : groupImage(frame, group);
    if (settings.copySamples)
        block.detach();
    emit signalBlockReady(block);
}

SampleBlock GroupImageStage::groupImage(const FrameRecord &frame, const GroupHeader &group) const
{
    // With 1000 samples expected, a group of 1200 gives its first 1000, multiplexed or not, and a
    // plain group of 800 gives a null block. A plain group of exactly 1000 was handled in
    // slotFrame, so what reaches the last line is multiplexed.
    const FrameDecoder &settings = decoder();
    const quint64 samples = groupimagestage::samplesOf(group);
    const quint64 expected = quint64(quint32(settings.expectedSampleCount));
    if (!settings.multiplexed && samples < expected)
        return SampleBlock();
    if (samples > expected)
        return runOf(frame, group, 0, settings.expectedSampleCount);
    return multiplexedImage(frame, group);
}

void GroupImageStage::layWindow(const FrameRecord &frame, const GroupHeader &group)
{
    // The positions come from the header at the start of the record, not from the chosen group.
    // When the chosen group is that first one, its header is used again.
    const GroupHeader first = frame.data() == group.data() ? group : GroupHeader::at(frame.data(), frame.size());
    // Nothing is lost in the narrowing: slotFrame calls this only when the product equals a 32-bit
    // count.
    const quint32 count = quint32(groupimagestage::samplesOf(group));
    // The last window is moved onto this frame once no receiver holds it.
    if (!m_window.repointIntoRecord(group.sampleArea(), count, group.trailingBytes(), first.scanPosition(),
                                    first.indexPosition()))
        m_window = SampleBlock::pointingIntoRecord(group.sampleArea(), count, group.trailingBytes(),
                                                   first.scanPosition(), first.indexPosition());
}

SampleBlock GroupImageStage::multiplexedImage(const FrameRecord &frame, const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    const qint64 rows = settings.selectedBeamCount;
    const qint64 perBeam = group.samplesPerBeam();
    // A group without A-scans has no image to rebuild, however many rows
    // the settings ask for.
    if (group.beamCount() == 0 || perBeam == 0)
        return SampleBlock();
    // A row a beam of the selection: more rows than it has bits cannot be
    // asked for.
    if (rows <= 0 || rows > FrameDecoder::kSelectionBits || rows * perBeam > qint64(UINT32_MAX))
        return SampleBlock();
    SampleBlock image = zerosFor(frame, quint32(rows * perBeam));
    qint16 *out = image.mutableSamples();
    const auto copyRow = [&](qint64 row, qint64 aScan) {
        // An A-scan the group does not hold leaves its row zeros.
        const SampleBlock source = aScanOf(frame, group, aScan);
        if (!source.isNull())
            std::copy(source.samples(), source.samples() + perBeam, out + row * perBeam);
    };
    if (!settings.selectBeams) {
        // Without a selection the A-scans taken lie rows + 1 apart: with 4 rows, A-scans 0, 5, 10
        // and 15 fill rows 0 to 3, the diagonal of a 4 by 4 arrangement.
        for (qint64 i = 0; i < rows; ++i)
            copyRow(i, (rows + 1) * i);
        return image;
    }
    const qint64 first = settings.firstSelectionBit;
    // Keeps every bit tested below within the selection.
    if (first < 0 || first + rows > FrameDecoder::kSelectionBits)
        return SampleBlock();
    const qint64 stride = qint64(settings.extraScansPerBeam) + 1;
    // Counts the set bits from firstSelectionBit on, since unselected beams take no A-scans in the
    // group. With first bit 2, 4 rows, one extra scan and bits 2 and 4 set, row 0 comes from
    // A-scan 0 and row 2 from A-scan 2; rows 1 and 3 stay zeros.
    qint64 recorded = 0;
    for (qint64 j = first; j < first + rows; ++j) {
        if (!settings.beamSelection.test(size_t(j)))
            continue;
        copyRow(j - first, stride * recorded);
        ++recorded;
    }
    return image;
}

SampleBlock GroupImageStage::synchronisedImage(const FrameRecord &frame, const GroupHeader &group,
                                               SampleBlock &image) const
{
    const FrameDecoder &settings = decoder();
    const quint32 perBeam = group.samplesPerBeam();
    // A negative windowEnd wraps to a large value here and so gives a null block too.
    if (perBeam < quint32(settings.syncGate.windowEnd) || hasFewerSamplesThanExpected(group))
        return SampleBlock();
    const qint32 beams = std::max(beamCount(group), 0);
    image = zerosFor(frame, quint32(groupimagestage::samplesOf(group)));
    for (qint32 i = 0; i < beams; ++i)
        shiftToSync(aScanOf(frame, group, i), image, quint32(i));
    // Fewer samples were ruled out above, so the count is exactly the expected one.
    if (!hasMoreSamplesThanExpected(group))
        return image;
    // A view of the first expected samples of `image`, not a copy: unless it is detached below, it
    // must not outlive the caller's `image`.
    SampleBlock trimmed =
        SampleBlock::pointingInto(reinterpret_cast<const char *>(image.samples()),
                                  quint32(settings.expectedSampleCount), image.scanPosition(), image.indexPosition());
    if (settings.copySamples)
        trimmed.detach();
    return trimmed;
}
