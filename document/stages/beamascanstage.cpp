#include "document/stages/beamascanstage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

void BeamAScanStage::slotFrame(const FrameRecord &frame)
{
    const FrameDecoder &settings = decoder();
    const GroupHeader group =
        frame.isNull() || settings.isOutOfRange(frame) ? GroupHeader() : frame.findGroup(quint32(settings.groupNumber));
    if (group.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    if (settings.syncGate.enabled && settings.alignOnSync) {
        emit signalBlockReady(synchronisedAScan(frame, group));
        return;
    }
    emitBlock(recordedAScan(frame, group, settings.beamIndex));
}

void BeamAScanStage::emitBlock(const SampleBlock &block)
{
    if (!decoder().copySamples || block.isNull()) {
        emit signalBlockReady(block);
        return;
    }
    // The last copy is filled anew once no receiver holds it.
    if (!m_copy.refillWith(block)) {
        SampleBlock own = block;
        own.detach();
        m_copy = own;
    }
    emit signalBlockReady(m_copy);
}

SampleBlock BeamAScanStage::recordedAScan(const FrameRecord &frame, const GroupHeader &group, qint64 beam) const
{
    const FrameDecoder &settings = decoder();
    if (settings.multiplexed)
        return multiplexedAScan(frame, group, beam);
    if (settings.fixedLayout)
        return runOf(frame, group, beam * settings.fixedSamplesPerBeam, settings.fixedSamplesPerBeam);
    return aScanOf(frame, group, beam);
}

qint32 BeamAScanStage::layoutBeamCount(const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    if (settings.multiplexed)
        return settings.selectedBeamCount;
    if (settings.fixedLayout)
        return settings.fixedBeamCount;
    return beamCount(group);
}

SampleBlock BeamAScanStage::synchronisedAScan(const FrameRecord &frame, const GroupHeader &group) const
{
    const quint32 perBeam = group.samplesPerBeam();
    if (perBeam < quint32(decoder().syncGate.windowEnd) || perBeam == 0)
        return SampleBlock();
    const SampleBlock beam = aScanOf(frame, group, decoder().beamIndex);
    if (beam.isNull())
        return SampleBlock();
    SampleBlock shifted = zerosFor(frame, perBeam);
    shiftToSync(beam, shifted, 0);
    return shifted;
}

SampleBlock BeamAScanStage::multiplexedAScan(const FrameRecord &frame, const GroupHeader &group, qint64 beam) const
{
    const FrameDecoder &settings = decoder();
    if (!settings.selectBeams)
        return aScanOf(frame, group, (qint64(settings.selectedBeamCount) + 1) * beam);
    const qint64 bit = beam + settings.firstSelectionBit;
    const qint32 rank = selectionRank(bit);
    if (rank < 0)
        return SampleBlock();
    if (!settings.beamSelection.test(size_t(bit)))
        return zerosFor(frame, group.samplesPerBeam());
    return aScanOf(frame, group, (qint64(settings.extraScansPerBeam) + 1) * rank);
}
