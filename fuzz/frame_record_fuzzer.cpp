// Frame records, decoded as the stages decode a recorded frame: the input is
// 16 bytes of decode parameters (the windows, thresholds and modes of the
// gates, the beam asked for, and from the same bytes the layouts, the
// selection, the pixel lists and the grid), then the record. Every group the
// walk finds is searched beam by beam, the asked beam is extracted plainly,
// with synchronisation, in the span mode and straightened on its lateral
// wave, the beam, extraction, group and beam-image stages decode it in the
// plain, fixed, multiplexed and selected layouts, its gate lines fill a C-scan grid and a
// batch, the bytes its groups use are measured as a recording keeps them,
// and the record is converted as an old one. Nothing may be read past the
// record whatever its headers or the settings claim.
#include "fuzzenvironment.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/beamascanstage.h"
#include "document/stages/beamimagestage.h"
#include "document/stages/blockbatchstage.h"
#include "document/stages/cscanstage.h"
#include "document/stages/framereader.h"
#include "document/stages/gatelinestage.h"
#include "document/stages/groupimagestage.h"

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

    // The beam layout the bytes describe, for the layout stages.
    FrameDecoder layout(const uint8_t *data) const
    {
        FrameDecoder decoder;
        decoder.groupNumber = group;
        decoder.beamIndex = beam;
        decoder.beamCountCap = 64;
        decoder.gainDb = gain;
        decoder.copySamples = flags & 0x80;
        decoder.multiplexed = flags & 0x10;
        decoder.selectBeams = flags & 0x08;
        decoder.fixedLayout = flags & 0x04;
        decoder.alignOnSync = flags & 0x02;
        if (flags & 0x01)
            decoder.syncGate = gate(0);
        decoder.selectedBeamCount = start % 256;
        decoder.extraScansPerBeam = end % 64;
        decoder.firstSelectionBit = delay;
        decoder.expectedSampleCount = qint32(target) * qint32(end);
        decoder.fixedBeamCount = start % 256;
        decoder.fixedSamplesPerBeam = end;
        for (int bit = 0; bit < FrameDecoder::kSelectionBits; ++bit)
            decoder.beamSelection[size_t(bit)] = (data[(bit / 8) % kParameterBytes] >> (bit % 8)) & 1;
        // Eight pixels of eight sources each, spread over and past the
        // group by the window and the delay.
        for (int pixel = 0; pixel < 8; ++pixel) {
            QVector<QPair<qint32, qint32>> sources;
            for (int k = 0; k < 8; ++k)
                sources.append({qint32(start) + (pixel * 8 + k) * qint32(delay), 0});
            decoder.pixelSources.append(FrameSampleList(sources));
        }
        return decoder;
    }

    GridSettings grid() const
    {
        GridSettings settings;
        settings.capacity = modes % 4;
        settings.maxRow = modes;
        settings.rowWidth = end % 1024;
        settings.scanStart = start;
        settings.scanStep = threshold / 8.0;
        settings.indexStart = target;
        settings.indexStep = delay / 4.0;
        settings.indexOffsetA = gain;
        settings.indexOffsetB = beam;
        settings.wrapScan = flags & 0x10;
        settings.wrapLength = threshold;
        settings.mergeByIndex = flags & 0x08;
        return settings;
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

// The layout stages, and the gate line into a C-scan grid and a batch.
void decodeLayouts(const FrameRecord &frame, const FuzzParameters &p, const uint8_t *data)
{
    const FrameDecoder decoder = p.layout(data);
    BeamAScanStage beam(decoder);
    beam.slotFrame(frame);
    // The A-scan views' extraction in the same layout, its span statistics
    // over every beam the layout addresses.
    FrameDecoder span = decoder;
    span.gateChainB = {p.gate(2)};
    AScanExtractStage extract(span);
    extract.slotFrame(frame);
    GroupImageStage image(decoder);
    image.slotFrame(frame);
    BeamImageStage pixels(decoder);
    pixels.slotFrame(frame);

    FrameDecoder lines = decoder;
    lines.gateChainA = {p.gate(1)};
    lines.gateChainB = {p.gate(2)};
    GateLineStage line(lines);
    CScanStage grid(p.grid());
    BlockBatchStage batch(p.grid());
    line.connectTo(&grid);
    line.connectTo(&batch);
    for (int i = 0; i < 3; ++i)
        line.slotFrame(frame);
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
    decodeLayouts(frame, parameters, data);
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
