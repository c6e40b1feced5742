/*
 * Reduces a frame to one 16-bit value per beam and emits exactly one block for it, whatever the
 * frame holds. The block starts out filled with one code, and the loop over the beams runs only
 * for a found group whose second chain ends in an enabled gate.
 */
#include "views/types/cscangatestage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

namespace cscangatestage {

bool usesChain(const QList<GateSettings> &chain)
{
    // Only the last gate decides: a chain with earlier gates enabled but its last one disabled
    // counts as unused.
    return !chain.isEmpty() && chain.last().enabled;
}

} // namespace cscangatestage

void CScanGateStage::slotFrame(const FrameRecord &frame)
{
    if (frame.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const FrameDecoder &settings = decoder();
    const GroupHeader group = isGroupOutOfRange(frame) ? GroupHeader() : frame.findGroup(quint32(settings.groupNumber));
    const qint32 scan = group.isNull() ? 0 : group.scanPosition();
    const qint32 index = group.isNull() ? 0 : group.indexPosition();
    const qint32 beams = group.isNull() ? settings.beamCountCap : beamCount(group);
    // A negative beam count gives an empty block; cast unchecked, -1 would ask for 4294967295
    // samples.
    SampleBlock values =
        SampleBlock::owning(quint32(std::max(beams, 0)), qint16(imageconstants::firstCode), scan, index);
    if (group.isNull() || !cscangatestage::usesChain(settings.gateChainB)) {
        emit signalBlockReady(values);
        return;
    }
    const QVector<qint32> sync = syncIndices(group);
    const QVector<qint32> master = gateChainIndices(group, settings.gateChainB, sync);
    const bool depth = settings.fillSpanWithLevel;
    // The zeros also let an amplitude picture pass the reference test below, since 0 is never -1.
    const QVector<qint32> reference = depth && cscangatestage::usesChain(settings.gateChainA)
        ? gateChainIndices(group, settings.gateChainA, sync)
        : QVector<qint32>(master.size(), 0);
    const SampleBlock samples = groupSamples(group);
    const quint32 perBeam = group.samplesPerBeam();
    qint16 *out = values.mutableSamples();
    for (qint32 b = 0; b < beams; ++b) {
        const qint32 found = master.at(b);
        qint16 value = qint16(imageconstants::thirdCode);
        if (found != -1 && reference.at(b) != -1) {
            if (depth) {
                const double span = double(found) - double(reference.at(b));
                // With 1000 samples per beam, a master at 550 and a reference at 300 give 250 /
                // 1000 * 32000 = 8000; swapped, they give -8000.
                value = perBeam == 0 ? qint16(0) : qint16(span / perBeam * kSpanLevel);
            } else {
                const quint64 at = quint64(sync.value(b)) + quint32(found);
                // A detection is inside the beam; a window past it finds none.
                if (at < perBeam)
                    value = samples.sample(quint32(quint64(b) * perBeam + at));
            }
        }
        out[settings.reverseBeams ? beams - 1 - b : b] = value;
    }
    emit signalBlockReady(values);
}
