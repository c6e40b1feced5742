/*
 * Reduces a frame to one block in two steps: beamLine or fixedLayoutLine fills a Line whose three
 * vectors share the beam or row as index, and outputOf then reverses or resamples it. Both fill
 * the line in recorded order and leave the output order to outputOf. Every frame leads to exactly
 * one emit, a null block where there is no line, so the output keeps step with the frames.
 */
#include "document/stages/gatelinestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

void GateLineStage::slotFrame(const FrameRecord &frame)
{
    if (frame.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    const GroupHeader group =
        isGroupOutOfRange(frame) ? GroupHeader() : frame.findGroup(quint32(decoder().groupNumber));
    if (group.isNull()) {
        emit signalBlockReady(SampleBlock());
        return;
    }
    emit signalBlockReady(outputOf(decoder().fixedLayout ? fixedLayoutLine(group) : beamLine(group), group));
}

GateLineStage::Line GateLineStage::beamLine(const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    const qint32 beams = std::max(beamCount(group), 0);
    const QVector<qint32> offsets = syncIndices(group);
    Line line;
    line.gateA = gateChainIndices(group, settings.gateChainA, offsets);
    line.gateB = gateChainIndices(group, settings.gateChainB, offsets);
    // Filled beforehand, so that a beam skipped below keeps kNotFound.
    line.values.fill(kNotFound, beams);
    const SampleBlock samples = groupSamples(group);
    const quint64 perBeam = group.samplesPerBeam();
    for (qint32 d = 0; d < beams; ++d) {
        if (line.gateA.at(d) == -1 || line.gateB.at(d) == -1)
            continue;
        // The offset moves the position within the beam, while line.gateB keeps the unmoved one.
        // With 500 samples a beam, position 120 and offset 30 on beam 2 give 150, so sample 2 *
        // 500 + 150 = 1150 is read.
        const qint64 at = qint64(line.gateB.at(d)) + (offsets.isEmpty() ? 0 : offsets.value(d));
        // A shifted detection past the beam's end finds no sample of it.
        if (at >= 0 && quint64(at) < perBeam)
            line.values[d] = samples.sample(quint32(quint64(d) * perBeam + quint64(at)));
    }
    return line;
}

GateLineStage::Line GateLineStage::fixedLayoutLine(const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    Line line;
    const qint64 rows = std::max(settings.fixedBeamCount, 0);
    const qint64 rowLength = std::max(settings.fixedSamplesPerBeam, 0);
    const quint64 available = quint64(group.beamCount()) * group.samplesPerBeam();
    // Without a gate or rows, a window outside the rows, or rows beyond the
    // group's samples, there is no line.
    if (settings.gateChainB.isEmpty() || rows == 0 || quint64(rows * rowLength) > available)
        return line;
    const GateSettings &gate = settings.gateChainB.first();
    // windowEnd belongs to the window, so it must lie below rowLength. This also rules out a row
    // length of 0, so the area copied below is not empty.
    if (gate.windowStart < 0 || gate.windowStart > gate.windowEnd || gate.windowEnd >= rowLength)
        return line;
    // A copy: the sample area may lie at an odd address.
    std::vector<qint16> area(size_t(rows * rowLength));
    std::memcpy(area.data(), group.sampleArea(), area.size() * sizeof(qint16));
    line.values.fill(kNotFound, int(rows));
    line.gateA.fill(0, int(rows));
    line.gateB.fill(-1, int(rows));
    for (qint64 r = 0; r < rows; ++r) {
        const auto first = area.begin() + r * rowLength;
        // The first of equal peaks wins and the threshold itself does not count: a row 3, 9, 9, 4
        // searched whole gives 9 at position 1 with threshold 8, and nothing with threshold 9.
        const auto peak = std::max_element(first + gate.windowStart, first + gate.windowEnd + 1);
        if (*peak > gate.threshold) {
            line.values[int(r)] = *peak;
            line.gateB[int(r)] = qint32(peak - first);
        }
    }
    return line;
}

SampleBlock GateLineStage::outputOf(const Line &line, const GroupHeader &group) const
{
    const FrameDecoder &settings = decoder();
    const qint32 n = line.values.size();
    // An empty line has to end here: with n at 0 the index n - 1 used below would be -1.
    const qint32 count = settings.resampleGateLine ? std::max(settings.gateLineLength, 0) : n;
    if (n == 0 || count == 0)
        return SampleBlock();
    SampleBlock block = SampleBlock::owning(quint32(count), 0, group.scanPosition(), group.indexPosition());
    qint16 *out = block.mutableSamples();
    if (settings.resampleGateLine) {
        for (qint32 k = 0; k < count; ++k) {
            // With 5 beams spread over 10 values, k = 2 gives 2 / 10 * 4 = 0.8 and so beam 1, and
            // k = 9 gives 3.6 and so beam 4. Reversed, k = 0 takes beam 4.
            const double at = double(settings.reverseBeams ? count - k - 1 : k) / count * (n - 1);
            const qint32 src = std::min(n - 1, qint32(std::round(at)));
            out[k] = line.values.at(src);
            block.setGateIndices(line.gateA.at(src), line.gateB.at(src), k);
            block.setSourceIndex(src, k);
        }
    } else {
        for (qint32 i = 0; i < n; ++i) {
            const qint32 d = settings.reverseBeams ? n - 1 - i : i;
            out[i] = line.values.at(d);
            block.setGateIndices(line.gateA.at(d), line.gateB.at(d), i);
            // Reversal is its own inverse: entry j names the beam of output j.
            if (line.values.at(d) != kNotFound)
                block.setSourceIndex(i, d);
        }
    }
    return block;
}
