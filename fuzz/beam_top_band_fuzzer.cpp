// Recorded frames decoded as the beam top views decode them: the input is 12
// bytes of what is asked for (the group, the band's rows, the beam cap, the
// samples expected, a master gate's window and threshold, and the flags:
// depth, resampling and the gate), then the frame, read four times into a
// table of two lines whose rows are asked too. Nothing may be read past the
// frame, a band has exactly the rows asked for, and the table's lines keep
// their length.
#include "fuzzenvironment.h"

#include "views/types/hviewtangostage.h"
#include "views/types/hviewtangotable.h"

#include "document/frames/framerecord.h"
#include "document/stages/framedecoder.h"
#include "document/stages/gridsettings.h"

#include <QList>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr std::size_t kParameterBytes = 12;
constexpr int kFrames = 4;
constexpr int kFramesPerLine = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const auto at = [data](int offset) { return qFromLittleEndian<qint16>(data + offset); };
    const quint8 flags = data[11];
    FrameDecoder decoder;
    decoder.groupNumber = data[0] % 10;
    decoder.gateLineLength = quint8(data[1]);
    decoder.beamCountCap = at(2);
    decoder.expectedSampleCount = at(4);
    decoder.fillSpanWithLevel = flags & 1;
    decoder.resampleGateLine = flags & 2;
    if (flags & 4) {
        GateSettings gate;
        gate.enabled = true;
        gate.windowStart = at(6);
        gate.windowEnd = at(8);
        gate.threshold = qint16(data[10] * 64);
        gate.detectionMode = (flags >> 3) & 3;
        gate.rectified = flags & 0x20;
        decoder.gateChainB = {gate};
    }
    // The frame lies at the end of the fuzzer's buffer, so a read past it
    // is seen.
    const FrameRecord frame(reinterpret_cast<const char *>(data + kParameterBytes), qint64(size - kParameterBytes));

    GridSettings settings;
    settings.capacity = kFrames;
    settings.maxRow = kFramesPerLine;
    settings.rowWidth = quint8(data[1] ^ data[10]);
    settings.indexStep = at(6);
    settings.indexOffsetA = at(8);
    settings.indexOffsetB = at(2);
    settings.active = flags & 0x40;
    HViewTangoStage stage(decoder);
    HViewTangoTable table(settings);
    int bands = 0;
    QObject::connect(&stage, &HViewTangoStage::signalBlockReady, [&](const SampleBlock &band) {
        ++bands;
        if (decoder.resampleGateLine && band.count() != quint32(decoder.gateLineLength))
            std::abort();
        table.slotBlock(band);
    });
    QList<SampleBlock> lines;
    QObject::connect(&table, &HViewTangoTable::signalBlockListReady,
                     [&](const QList<SampleBlock> &made) { lines = made; });
    table.start();
    for (int k = 0; k < kFrames; ++k)
        stage.slotFrame(frame);
    if (bands != kFrames || lines.size() != kFramesPerLine)
        std::abort();
    for (const SampleBlock &line : lines)
        if (line.count() != quint32(settings.rowWidth))
            std::abort();
    return 0;
}
