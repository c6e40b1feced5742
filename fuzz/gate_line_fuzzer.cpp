// Recorded frames reduced to gate lines, as the beam-profile extraction and
// the cursor projection top view decode them: the input is 16 bytes of what
// is asked for (the group, the line length, both gates' window, the sync
// gate's window, the fixed rows and row length, the threshold and the
// flags: resampling, reversal, fixed rows, the three gates and their
// detection), then the frame. Nothing may be read past the frame, and a
// resampled line has exactly the length asked for.
#include "fuzzenvironment.h"

#include "document/frames/framerecord.h"
#include "document/stages/framedecoder.h"
#include "document/stages/gatelinestage.h"

#include <QtEndian>

#include <cstdlib>

namespace {

constexpr std::size_t kParameterBytes = 16;
constexpr int kFrames = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const auto at = [data](int offset) { return qFromLittleEndian<qint16>(data + offset); };
    const quint8 flags = data[13];
    FrameDecoder decoder;
    decoder.groupNumber = data[0] % 10;
    decoder.gateLineLength = quint8(data[1]);
    decoder.resampleGateLine = flags & 1;
    decoder.reverseBeams = flags & 2;
    decoder.fixedLayout = flags & 4;
    decoder.fixedBeamCount = at(8);
    decoder.fixedSamplesPerBeam = at(10);
    GateSettings gate;
    gate.enabled = true;
    gate.windowStart = at(2);
    gate.windowEnd = at(4);
    gate.threshold = qint16(data[12] * 64);
    gate.detectionMode = (flags >> 6) & 3;
    gate.rectified = data[14] & 1;
    if (flags & 8) {
        decoder.syncGate = gate;
        decoder.syncGate.windowEnd = gate.windowStart + at(6);
    }
    if (flags & 0x10)
        decoder.gateChainA = {gate};
    if (flags & 0x20)
        decoder.gateChainB = {gate};
    // The frame lies at the end of the fuzzer's buffer, so a read past it
    // is seen.
    const FrameRecord frame(reinterpret_cast<const char *>(data + kParameterBytes), qint64(size - kParameterBytes));

    GateLineStage stage(decoder);
    int lines = 0;
    QObject::connect(&stage, &GateLineStage::signalBlockReady, [&](const SampleBlock &line) {
        ++lines;
        if (!line.isNull() && decoder.resampleGateLine && line.count() != quint32(decoder.gateLineLength))
            std::abort();
    });
    for (int k = 0; k < kFrames; ++k)
        stage.slotFrame(frame);
    if (lines != kFrames)
        std::abort();
    return 0;
}
