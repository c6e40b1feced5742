/*
 * Finds the strongest sample among a fixed list of positions. Both searches feed the samples they
 * can read to one helper, which keeps the best so far and says when to stop; they differ in how a
 * position becomes an index and how that index is checked.
 */
#include "document/frames/framesamplelist.h"

#include "document/frames/sampleblock.h"

#include <algorithm>

namespace {

// Magnitudes above this count as saturated: the peak search stops there.
constexpr qint16 kSaturated = 32751;

// Takes the sample when it beats the peak so far; true when the search is
// to stop.
bool takeStronger(SamplePeak &peak, qint16 &best, qint16 sample, qint32 position)
{
    const qint16 magnitude = GateSearch::magnitude(sample);
    // Strictly greater is needed, so the first of equals stays. Samples of 0, and -32768 whose
    // magnitude stays negative, never beat the initial 0; a list that meets only these returns the
    // default peak.
    if (magnitude <= best)
        return false;
    best = magnitude;
    peak.value = sample;
    peak.index = position;
    return magnitude > kSaturated;
}

} // namespace

FrameSampleList::FrameSampleList(const QVector<QPair<qint32, qint32>> &positions)
    : m_positions(positions)
{
    for (const auto &entry : m_positions)
        m_largest = std::max(m_largest, quint32(entry.first));
}

SamplePeak FrameSampleList::peak(const SampleBlock &block) const
{
    SamplePeak result;
    qint16 best = 0;
    const quint32 count = block.count();
    const qint16 *samples = block.samples();
    if (m_largest < count) {
        for (const auto &entry : m_positions)
            if (takeStronger(result, best, samples[quint32(entry.first)], entry.first))
                break;
        return result;
    }
    for (const auto &entry : m_positions) {
        const quint32 position = quint32(entry.first);
        if (position >= count)
            continue;
        if (takeStronger(result, best, samples[position], entry.first))
            break;
    }
    return result;
}

SamplePeak FrameSampleList::peakWithOffsets(const SampleBlock &block, const QVector<qint32> &offsets,
                                            quint32 samplesPerBeam) const
{
    SamplePeak result;
    // Guards the division by the beam length below.
    if (samplesPerBeam == 0)
        return result;
    qint16 best = 0;
    const quint32 count = block.count();
    const qint16 *samples = block.samples();
    for (const auto &entry : m_positions) {
        const quint32 position = quint32(entry.first);
        const quint32 beam = position / samplesPerBeam;
        // With 100 samples per beam, position 250 lies in beam 2: an offset of 30 reads sample
        // 280, while one of 60 gives 310, past the beam's end at 300, and the position is skipped.
        const quint32 shifted = position + quint32(beam < quint32(offsets.size()) ? offsets[int(beam)] : 0);
        // Unsigned: a shift before the block's start wraps far beyond it.
        if (shifted >= samplesPerBeam * (quint64(beam) + 1) || shifted >= count)
            continue;
        if (takeStronger(result, best, samples[shifted], entry.first))
            break;
    }
    return result;
}
