// Frame records, decoded as the stages decode a recorded frame: the input is
// 16 bytes of decode parameters (the windows, thresholds and modes of the
// gates and the beam asked for), then the record. Every group the walk
// finds is searched beam by beam, the asked beam is extracted plainly, with
// synchronisation, in the span mode and straightened on its lateral wave,
// the bytes its groups use are measured as a recording keeps them, and the
// record is converted as an old one. Nothing may be read past the record
// whatever its headers claim.
#include "fuzzenvironment.h"

#include "document/frames/framerecord.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/framereader.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr std::size_t kParameterBytes = 16;

struct FuzzParameters
{
    explicit FuzzParameters(const uint8_t *data)
    {
        const auto at = [data](int offset) { return qFromLittleEndian<qint16>(data + offset); };
        start = at(0);
        end = at(2);
        threshold = at(4);
        delay = at(6);
        target = at(8);
        beam = at(10);
        modes = data[12];
        group = data[13] % 9;
        gain = qint8(data[14]);
        flags = data[15];
    }

    GateSettings gate(int which) const
    {
        GateSettings g;
        g.enabled = true;
        g.windowStart = start + which * delay;
        g.windowEnd = end + which * delay;
        g.threshold = qint16(threshold * (which % 2 == 0 ? 1 : -1));
        g.detectionMode = (modes >> (2 * which)) & 3;
        g.rectified = (flags >> which) & 1;
        g.chainDelay = delay;
        g.targetPosition = target;
        return g;
    }

    qint16 start;
    qint16 end;
    qint16 threshold;
    qint16 delay;
    qint16 target;
    qint16 beam;
    uint8_t modes;
    uint8_t group;
    qint8 gain;
    uint8_t flags;
};

// What decoding stages do with every group the walk finds.
void searchGroups(const FrameRecord &frame, const FuzzParameters &p)
{
    FrameDecoder decoder;
    decoder.beamCountCap = 64;
    decoder.gainDb = p.gain;
    decoder.syncGate = p.gate(0);
    DecodingStage stage(decoder);
    for (quint32 g = 0; g <= FrameRecord::kMaxGroupCount; ++g) {
        const GroupHeader group = frame.findGroup(g);
        if (group.isNull())
            continue;
        const QVector<qint32> sync = stage.syncIndices(group);
        stage.gateChainIndices(group, {p.gate(1), p.gate(2), p.gate(3)}, sync);
        const quint32 perBeam = group.samplesPerBeam();
        if (group.beamCount() > 0 && perBeam > 0 && perBeam <= (1u << 16)) {
            const SampleBlock beam = SampleBlock::pointingInto(group.beamSamples(0), perBeam, 0, 0);
            SampleBlock shifted = SampleBlock::owning(perBeam, 0, 0, 0);
            stage.shiftToSync(beam, shifted, 0);
        }
    }
}

void extractBeam(const FrameRecord &frame, const FuzzParameters &p)
{
    FrameDecoder decoder;
    decoder.groupNumber = p.group;
    decoder.beamIndex = p.beam;
    decoder.beamCountCap = 64;
    decoder.gainDb = p.gain;
    decoder.copySamples = p.flags & 0x80;
    decoder.fillSpanWithLevel = p.flags & 0x40;
    AScanExtractStage stage;
    stage.setSettings(decoder);
    stage.slotFrame(frame);
    decoder.syncGate = p.gate(0);
    decoder.gateChainA = {p.gate(1)};
    decoder.gateChainB = {p.gate(2), p.gate(3)};
    stage.setSettings(decoder);
    stage.slotFrame(frame);
    decoder.gateChainA.clear();
    stage.setSettings(decoder);
    stage.slotFrame(frame);
    // Straightened on a wave of either polarity, the window and centre as
    // the bytes say.
    decoder.straighten = true;
    decoder.trackingWindow = {p.start, p.end, p.target, (p.flags & 0x20) ? -1 : 1};
    stage.setSettings(decoder);
    stage.slotFrame(frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const FuzzParameters parameters(data);
    // The record lies at the end of the fuzzer's buffer, so a read past it
    // is seen.
    const FrameRecord frame(reinterpret_cast<const char *>(data + kParameterBytes), qint64(size - kParameterBytes));
    searchGroups(frame, parameters);
    extractBeam(frame, parameters);
    // What a recording keeps of the frame never reaches past it.
    if (frame.usedSize() > frame.size())
        std::abort();

    QByteArray old(frame.data(), int(frame.size()));
    FrameReader::convertOldRecord(old);
    if (old.size() != frame.size())
        std::abort();
    searchGroups(FrameRecord(old), parameters);
    return 0;
}
