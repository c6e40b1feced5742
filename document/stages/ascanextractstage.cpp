#include "document/stages/ascanextractstage.h"

#include "document/frames/gatedetection.h"

#include <algorithm>

qint32 AScanExtractStage::evaluateChain(const SampleBlock &block, const QList<GateSettings> &chain,
                                        quint32 syncIndex) const
{
    return GateDetection::detectChain(chain, block.searchable(), decoder().gainDb, syncIndex);
}

qint32 AScanExtractStage::syncIndex(const SampleBlock &block) const
{
    const GateSettings &gate = decoder().syncGate;
    if (!gate.enabled)
        return 0;
    const qint32 found = GateDetection::detect(gate, block.searchable(), gate.windowStart, gate.windowEnd,
                                               scaledThreshold(gate, decoder().gainDb), 0);
    return found == -1 ? gate.windowEnd : found;
}

void AScanExtractStage::slotFrame(const FrameRecord &frame)
{
    const FrameDecoder &settings = decoder();
    const GroupHeader group = requestedGroup(frame);
    SampleBlock beam = group.isNull() ? SampleBlock() : recordedAScan(frame, group, settings.beamIndex);
    if (beam.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const quint32 samples = beam.count();
    if (settings.straighten) {
        beam = straightened(beam);
        if (beam.isNull()) {
            emit signalBlockReady(SampleBlock());
            return;
        }
    }
    const GateSettings &syncGate = settings.syncGate;
    if (syncGate.enabled && syncGate.windowEnd > qint64(samples)) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const qint32 sync = syncIndex(beam);
    qint32 a = 0;
    bool chainAFound = true;
    if (!settings.gateChainA.isEmpty()) {
        if (settings.gateChainA.last().windowEnd > qint64(samples)) {
            emit signalBlockReady(SampleBlock());
            return;
        }
        a = evaluateChain(beam, settings.gateChainA, quint32(sync));
        if (a != -1 && quint32(a) > samples) {
            emit signalBlockReady(SampleBlock());
            return;
        }
        if (a == -1) {
            a = 0;
            chainAFound = false;
        }
    }
    if (settings.gateChainB.isEmpty()) {
        emitBlock(beam);
        return;
    }
    emitSpan(frame, group, beam, sync, a, chainAFound);
}

void AScanExtractStage::emitSpan(const FrameRecord &frame, const GroupHeader &group, const SampleBlock &beam,
                                 qint32 sync, qint32 a, bool chainAFound)
{
    const FrameDecoder &settings = decoder();
    const quint32 samples = beam.count();
    qint32 b = evaluateChain(beam, settings.gateChainB, quint32(sync));
    const bool nothing = b == -1 || !chainAFound;
    if (nothing) {
        b = 0;
        a = 0;
    }

    // The span over every beam of the group.
    qint64 smallest = 2 * qint64(samples);
    qint64 largest = 0;
    qint64 total = 0;
    qint64 counted = 0;
    const bool chainAUsed = !settings.gateChainA.isEmpty() && settings.gateChainA.last().enabled;
    const qint32 beams = layoutBeamCount(group);
    for (qint32 i = 0; i < beams; ++i) {
        // Beams the group does not hold are not counted.
        const SampleBlock other = recordedAScan(frame, group, i);
        if (other.isNull())
            continue;
        const quint32 otherSync = quint32(syncIndex(other));
        const qint32 bi = evaluateChain(other, settings.gateChainB, otherSync);
        if (bi == -1)
            continue;
        qint32 ai = 0;
        if (chainAUsed) {
            ai = evaluateChain(other, settings.gateChainA, otherSync);
            if (ai == -1)
                continue;
        }
        const qint64 span = qint64(bi) - ai;
        total += span;
        smallest = std::min(smallest, span);
        largest = std::max(largest, span);
        ++counted;
    }

    if (b < a || quint32(b) > samples) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const qint64 mean = counted == 0 ? 0 : total / counted;
    if (smallest == 2 * qint64(samples))
        smallest = 0;

    SampleBlock span = SampleBlock::owning(samples, kNoData, beam.scanPosition(), beam.indexPosition());
    const qint32 length = nothing ? 0 : b - a;
    qint16 *out = span.mutableSamples();
    if (settings.fillSpanWithLevel) {
        // A beam without samples has no span and no level.
        const qint16 level = samples == 0 ? qint16(0) : qint16(double(length) / samples * kSpanLevel);
        std::fill(out, out + length, level);
    } else {
        // The span is read from the beam only where the beam has samples: a
        // sync gate that found nothing before the beam puts its start there.
        const qint64 from = qint64(sync) + a;
        const qint64 first = std::max<qint64>(0, -from);
        const qint64 last = std::min<qint64>(length, qint64(samples) - from);
        for (qint64 k = first; k < last; ++k)
            out[k] = beam.sample(quint32(from + k));
    }
    span.setDecodeInfo({qint32(smallest), qint32(largest), qint32(mean), length, a, qint32(samples)}, nothing);
    emit signalBlockReady(span);
}
