#include "document/stages/decodingstage.h"

#include "document/frames/gatedetection.h"

#include <algorithm>

DecodingStage::DecodingStage(QObject *parent)
    : SampleStage(parent)
{
    countSelection();
}

DecodingStage::DecodingStage(const FrameDecoder &decoder, QObject *parent)
    : SampleStage(parent)
    , m_decoder(decoder)
{
    countSelection();
}

const char *DecodingStage::inputSlot() const
{
    return SLOT(slotFrame(FrameRecord));
}

StageSettings *DecodingStage::settings()
{
    return &m_decoder;
}

void DecodingStage::setSettings(const StageSettings &settings)
{
    m_decoder = settingsOfType<FrameDecoder>(settings);
    countSelection();
}

void DecodingStage::countSelection()
{
    constexpr size_t bits = FrameDecoder::kSelectionBits;
    m_setBitsBelow.resize(bits + 1);
    quint16 count = 0;
    for (size_t n = 0; n < bits; ++n) {
        m_setBitsBelow[n] = count;
        count = quint16(count + (m_decoder.beamSelection.test(n) ? 1 : 0));
    }
    m_setBitsBelow[bits] = count;
}

bool DecodingStage::isGroupOutOfRange(const FrameRecord &frame) const
{
    return quint32(m_decoder.groupNumber) >= frame.groupCount();
}

qint32 DecodingStage::beamCount(const GroupHeader &group) const
{
    const quint32 beams = group.beamCount();
    return qint32(beams < quint32(m_decoder.beamCountCap) ? beams : quint32(m_decoder.beamCountCap));
}

qint32 DecodingStage::groupSampleCount(const GroupHeader &group) const
{
    const quint64 samples = quint64(group.beamCount()) * group.samplesPerBeam();
    return qint32(std::min<quint64>(samples, quint64(std::max(m_decoder.expectedSampleCount, 0))));
}

qint16 DecodingStage::scaledThreshold(const GateSettings &gate, double gainDb)
{
    return GateDetection::scaledThreshold(gate, gainDb);
}

GateSearch::Samples DecodingStage::beamOf(const GroupHeader &group, const SampleBlock &all, qint32 beam)
{
    // Beams are addressed by the group's own beam count, the cap only limits
    // how many are searched.
    const quint32 perBeam = group.samplesPerBeam();
    return {all.samples() + quint64(perBeam) * quint32(beam), perBeam};
}

quint32 DecodingStage::offsetOf(const QVector<qint32> &offsets, qint32 beam)
{
    return quint32(beam < offsets.size() ? offsets[beam] : 0);
}

SampleBlock DecodingStage::groupSamples(const GroupHeader &group)
{
    const quint64 samples = quint64(group.beamCount()) * group.samplesPerBeam();
    return SampleBlock::pointingInto(group.sampleArea(), quint32(samples), group.scanPosition(), group.indexPosition());
}

SampleBlock DecodingStage::runOf(const FrameRecord &frame, const GroupHeader &group, qint64 start, qint64 count)
{
    SampleBlock run;
    return windowOnRun(frame, group, start, count, run) ? run : SampleBlock();
}

const char *DecodingStage::runBytes(const GroupHeader &group, qint64 start, qint64 count)
{
    const quint64 available = quint64(group.beamCount()) * group.samplesPerBeam();
    if (start < 0 || count < 0 || quint64(start) > available || quint64(count) > available - quint64(start))
        return nullptr;
    return group.sampleArea() + 2 * quint64(start);
}

bool DecodingStage::windowOnRun(const FrameRecord &frame, const GroupHeader &group, qint64 start, qint64 count,
                                SampleBlock &window)
{
    const char *bytes = runBytes(group, start, count);
    if (!bytes)
        return false;
    const GroupHeader first = frame.data() == group.data() ? group : GroupHeader::at(frame.data(), frame.size());
    if (!window.repointIntoRecord(bytes, quint32(count), 0, first.scanPosition(), first.indexPosition()))
        window = SampleBlock::pointingInto(bytes, quint32(count), first.scanPosition(), first.indexPosition());
    return true;
}

SampleBlock DecodingStage::aScanOf(const FrameRecord &frame, const GroupHeader &group, qint64 aScan)
{
    if (aScan < 0 || quint64(aScan) >= group.beamCount())
        return SampleBlock();
    const qint64 perBeam = group.samplesPerBeam();
    return runOf(frame, group, aScan * perBeam, perBeam);
}

SampleBlock DecodingStage::zerosFor(const FrameRecord &frame, quint32 count)
{
    const GroupHeader first = GroupHeader::at(frame.data(), frame.size());
    return SampleBlock::owning(count, 0, first.isNull() ? 0 : first.scanPosition(),
                               first.isNull() ? 0 : first.indexPosition());
}

qint32 DecodingStage::selectionRank(qint64 bit) const
{
    constexpr qint64 bits = FrameDecoder::kSelectionBits;
    const qint64 first = m_decoder.firstSelectionBit;
    if (bit < 0 || bit >= bits || first < 0 || first > bit)
        return -1;
    return qint32(m_setBitsBelow[size_t(bit)]) - qint32(m_setBitsBelow[size_t(first)]);
}

QVector<qint32> DecodingStage::detectOnBeams(const GroupHeader &group, const GateSettings &gate,
                                             const QVector<qint32> *starts, const QVector<qint32> *ends,
                                             const QVector<qint32> &offsets) const
{
    const qint32 beams = std::max(beamCount(group), 0);
    if (!gate.enabled)
        return QVector<qint32>(beams, 0);
    QVector<qint32> result(beams, -1);
    const qint16 threshold = scaledThreshold(gate, m_decoder.gainDb);
    const SampleBlock all = groupSamples(group);
    for (qint32 i = 0; i < beams; ++i) {
        const qint64 first = starts ? starts->value(i) : gate.windowStart;
        const qint64 last = ends ? ends->value(i) : gate.windowEnd;
        result[i] = GateDetection::detect(gate, beamOf(group, all, i), first, last, threshold, offsetOf(offsets, i));
    }
    return result;
}

QVector<qint32> DecodingStage::gateIndices(const GroupHeader &group, const GateSettings &gate,
                                           const QVector<qint32> &offsets) const
{
    return detectOnBeams(group, gate, nullptr, nullptr, offsets);
}

QVector<qint32> DecodingStage::gateIndicesPerBeam(const GroupHeader &group, const GateSettings &gate,
                                                  const QVector<qint32> &starts, const QVector<qint32> &ends,
                                                  const QVector<qint32> &offsets) const
{
    return detectOnBeams(group, gate, &starts, &ends, offsets);
}

QVector<qint32> DecodingStage::gateChainIndices(const GroupHeader &group, const QList<GateSettings> &chain,
                                                const QVector<qint32> &offsets) const
{
    QVector<qint32> result(std::max(beamCount(group), 0), 0);
    if (chain.isEmpty())
        return result;
    const SampleBlock all = groupSamples(group);
    for (qint32 i = 0; i < result.size(); ++i)
        result[i] = GateDetection::detectChain(chain, beamOf(group, all, i), m_decoder.gainDb, offsetOf(offsets, i));
    return result;
}

QVector<qint32> DecodingStage::syncIndices(const GroupHeader &group) const
{
    if (!m_decoder.syncGate.enabled)
        return {};
    QVector<qint32> result = gateIndices(group, m_decoder.syncGate, {});
    std::replace(result.begin(), result.end(), -1, m_decoder.syncGate.windowEnd);
    return result;
}

void DecodingStage::shiftToSync(const SampleBlock &beam, SampleBlock &output, quint32 row) const
{
    const GateSettings &gate = m_decoder.syncGate;
    const qint16 threshold = scaledThreshold(gate, m_decoder.gainDb);
    const quint32 n = beam.count();
    qint64 detected = 0;
    if (GateDetection::modeOf(gate.detectionMode) != GateSettings::NoDetection) {
        // The shift follows the signed echo: the rectified flag is not used.
        detected = GateDetection::detect(gate.detectionMode, false, beam.searchable(), gate.windowStart, gate.windowEnd,
                                         threshold, 0);
        if (detected == -1)
            detected = gate.windowEnd;
    }
    const qint64 shift = qint64(gate.targetPosition) - detected;
    const quint64 rowStart = quint64(row) * n;
    // A row that does not lie inside the output is not written.
    if (rowStart + n > output.count())
        return;
    qint16 *out = output.mutableSamples() + rowStart;
    const qint16 *in = beam.samples();
    if (shift <= 0) {
        const qint64 kept = std::max<qint64>(qint64(n) + shift, 0);
        std::copy(in + (n - kept), in + n, out);
        std::fill(out + kept, out + n, kUncovered);
    } else {
        const qint64 gap = std::min<qint64>(shift, n);
        std::fill(out, out + gap, kUncovered);
        std::copy(in, in + (n - gap), out + gap);
    }
}

SampleBlock DecodingStage::straightened(const SampleBlock &beam) const
{
    const TrackingWindow &window = m_decoder.trackingWindow;
    const qint64 n = beam.count();
    if (window.start < 0 || window.end < window.start || qint64(window.end) >= n)
        return SampleBlock();
    const quint32 first = quint32(window.start);
    const quint32 last = quint32(window.end);
    // Any sample beats the bound that the search starts from.
    const qint32 peak = window.polarity < 0 ? beam.minIndex(first, last, GateSearch::kLargestSample, 0)
                                            : beam.maxIndex(first, last, -GateSearch::kLargestSample, 0);
    if (peak < window.start || peak > window.end)
        return beam;
    const qint64 shift = qint64(window.centre) - peak;
    SampleBlock out = SampleBlock::owning(quint32(n), kUncovered, beam.scanPosition(), beam.indexPosition());
    const qint64 from = std::max<qint64>(0, -shift);
    const qint64 to = std::min<qint64>(n, n - shift);
    if (from < to)
        std::copy(beam.samples() + from, beam.samples() + to, out.mutableSamples() + from + shift);
    return out;
}

bool DecodingStage::exceedsThreshold(bool skip, qint16 sample, qint16 threshold)
{
    return !skip && GateSearch::magnitude(sample) > GateSearch::magnitude(threshold);
}
