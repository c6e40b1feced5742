#include "document/stages/beamascanstage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

#include <algorithm>

void BeamAScanStage::slotFrame(const FrameRecord &frame)
{
    const FrameDecoder &settings = decoder();
    const GroupHeader group = requestedGroup(frame);
    if (group.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    if (settings.syncGate.enabled && settings.alignOnSync) {
        emit signalBlockReady(synchronisedAScan(frame, group));
        return;
    }
    const Placement placement = placementOf(group, settings.beamIndex);
    if (!placement.addressed) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    if (!placement.recorded) {
        emitBlock(zerosFor(frame, quint32(placement.count)));
        return;
    }
    if (settings.copySamples) {
        emitCopyOfRun(frame, group, placement.start, placement.count);
        return;
    }
    // The window of the last frame is moved onto this one, so that no block
    // is made a frame.
    if (!windowOnRun(frame, group, placement.start, placement.count, m_window)) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    emitBlock(m_window);
}

GroupHeader BeamAScanStage::requestedGroup(const FrameRecord &frame) const
{
    const FrameDecoder &settings = decoder();
    // The walk finds no group past the record's count, nor in a record of
    // an invalid count.
    const GroupHeader group = frame.isNull() ? GroupHeader() : frame.findGroup(quint32(settings.groupNumber));
    if (group.isNull())
        return group;
    // Compared as unsigned: a negative beam is out of range too.
    const bool beyond = settings.fixedLayout
        ? quint32(settings.beamIndex) >= quint32(settings.fixedBeamCount) || settings.fixedBeamCount <= 0
        : quint32(settings.beamIndex) >= group.beamCount();
    return beyond ? GroupHeader() : group;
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

void BeamAScanStage::emitCopyOfRun(const FrameRecord &frame, const GroupHeader &group, qint64 start, qint64 count)
{
    const char *bytes = runBytes(group, start, count);
    if (!bytes) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const GroupHeader first = frame.data() == group.data() ? group : GroupHeader::at(frame.data(), frame.size());
    // Copied from the frame into the last copy once no receiver holds it.
    if (!m_copy.refillWithBytes(bytes, quint32(count), first.scanPosition(), first.indexPosition())) {
        m_copy = SampleBlock::pointingInto(bytes, quint32(count), first.scanPosition(), first.indexPosition());
        m_copy.detach();
    }
    emit signalBlockReady(m_copy);
}

SampleBlock BeamAScanStage::recordedAScan(const FrameRecord &frame, const GroupHeader &group, qint64 beam) const
{
    const Placement placement = placementOf(group, beam);
    if (!placement.addressed)
        return SampleBlock();
    if (!placement.recorded)
        return zerosFor(frame, quint32(placement.count));
    return runOf(frame, group, placement.start, placement.count);
}

BeamAScanStage::Placement BeamAScanStage::placementOf(const GroupHeader &group, qint64 beam) const
{
    const FrameDecoder &settings = decoder();
    const qint64 perBeam = group.samplesPerBeam();
    Placement placement;
    if (settings.fixedLayout && !settings.multiplexed) {
        placement.start = beam * settings.fixedSamplesPerBeam;
        placement.count = settings.fixedSamplesPerBeam;
        placement.addressed = true;
        return placement;
    }
    // A-scan `aScan` of the group, runs of its samples per beam (a
    // multiplexed recording holds several a beam).
    const auto aScan = [&](qint64 aScan) {
        placement.start = aScan * perBeam;
        placement.count = perBeam;
        placement.addressed = aScan >= 0 && quint64(aScan) < group.beamCount();
        return placement;
    };
    if (!settings.multiplexed)
        return aScan(beam);
    if (!settings.selectBeams)
        return aScan((qint64(settings.selectedBeamCount) + 1) * beam);
    const qint64 bit = beam + settings.firstSelectionBit;
    const qint32 rank = selectionRank(bit);
    if (rank < 0)
        return placement;
    if (!settings.beamSelection.test(size_t(bit))) {
        placement.count = perBeam;
        placement.addressed = true;
        placement.recorded = false;
        return placement;
    }
    return aScan((qint64(settings.extraScansPerBeam) + 1) * rank);
}

qint32 BeamAScanStage::layoutBeamCount(const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    // No more than the group can hold, whatever the settings claim: a
    // multiplexed beam takes at least one A-scan (a selected one at least a
    // bit), a fixed row its samples.
    const qint64 aScans = group.beamCount();
    if (settings.multiplexed) {
        const qint64 held = settings.selectBeams ? qint64(FrameDecoder::kSelectionBits) : aScans;
        return qint32(std::clamp<qint64>(settings.selectedBeamCount, 0, held));
    }
    if (settings.fixedLayout) {
        const qint64 perRow = settings.fixedSamplesPerBeam;
        const qint64 held = perRow > 0 ? aScans * qint64(group.samplesPerBeam()) / perRow : 0;
        return qint32(std::clamp<qint64>(settings.fixedBeamCount, 0, held));
    }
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
