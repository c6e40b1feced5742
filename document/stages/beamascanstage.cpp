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
    const qint64 beam = settings.beamIndex;
    SampleBlock block;
    if (settings.multiplexed)
        block = multiplexedAScan(frame, group);
    else if (settings.fixedLayout)
        block = runOf(frame, group, beam * settings.fixedSamplesPerBeam, settings.fixedSamplesPerBeam);
    else
        block = aScanOf(frame, group, beam);
    if (settings.copySamples && !block.isNull()) {
        // The last copy is filled anew once no receiver holds it.
        if (!m_copy.refillWith(block)) {
            block.detach();
            m_copy = block;
        }
        emit signalBlockReady(m_copy);
        return;
    }
    emit signalBlockReady(block);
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

SampleBlock BeamAScanStage::multiplexedAScan(const FrameRecord &frame, const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    const qint64 perBeam = group.samplesPerBeam();
    const qint64 beam = settings.beamIndex;
    if (!settings.selectBeams)
        return aScanOf(frame, group, (qint64(settings.selectedBeamCount) + 1) * beam);
    const qint64 bit = beam + settings.firstSelectionBit;
    const qint32 rank = selectionRank(bit);
    if (rank < 0)
        return SampleBlock();
    if (!settings.beamSelection.test(size_t(bit)))
        return zerosFor(frame, quint32(perBeam));
    return aScanOf(frame, group, (qint64(settings.extraScansPerBeam) + 1) * rank);
}
