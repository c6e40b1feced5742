/*
 * Gathers blocks in m_buffer until the window is full, lets removeReference change them in place
 * and then emits them all in one burst. Windows do not overlap: each block belongs to one batch
 * and is corrected with that batch's reference. While the stage is disabled, blocks pass by the
 * buffer untouched.
 */
#include "document/stages/lateralwaveremovalstage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kLateralFullScale = 32768.0;

double lateralEnergy(const SampleBlock &block)
{
    double energy = 0.0;
    for (quint32 i = 0; i < block.count(); ++i) {
        // The energy is a sum, not a mean, so a longer block weighs more.
        const double s = block.sample(i) / kLateralFullScale;
        energy += s * s;
    }
    return energy;
}

} // namespace

void LateralWaveRemovalStage::slotBlock(const SampleBlock &block)
{
    const AScanSettings &settings = ascanSettings();
    if (!settings.enabled) {
        emit signalBlockReady(block);
        return;
    }
    // A window below one block would gather forever and pass nothing on.
    const int window = std::max(settings.frameWindow, 1);
    if (m_buffer.size() <= window)
        m_buffer.append(block.keepable());
    if (m_buffer.size() != window)
        return;
    removeReference();
    // The copy lets the buffer be emptied before the first emit, so a block arriving during the
    // emits starts a new batch.
    const QList<SampleBlock> blocks = m_buffer;
    clearBuffer();
    for (const SampleBlock &b : blocks)
        emit signalBlockReady(b);
}

void LateralWaveRemovalStage::removeReference()
{
    const AScanSettings &settings = ascanSettings();
    std::vector<double> energies;
    energies.reserve(std::size_t(m_buffer.size()));
    for (const SampleBlock &b : qAsConst(m_buffer))
        energies.push_back(lateralEnergy(b));
    const auto range = std::minmax_element(energies.begin(), energies.end());
    const double low = *range.first;
    const double spread = *range.second - low;
    // All energies equal: no block counts as quiet.
    std::vector<const SampleBlock *> quiet;
    if (spread > 0.0) {
        const double limit = settings.threshold / kThresholdDivisor;
        for (int i = 0; i < m_buffer.size(); ++i) {
            // Energies 2, 4 and 10 give 0, 0.25 and 1, so a threshold of 30 makes the first two
            // quiet. With no quiet block the reference stays zero.
            if (limit > (energies[std::size_t(i)] - low) / spread)
                quiet.push_back(&m_buffer.at(i));
        }
    }
    quint32 referenceCount = 0;
    for (const SampleBlock &b : qAsConst(m_buffer)) {
        if (b.count() > 0) {
            referenceCount = b.count();
            break;
        }
    }
    std::vector<double> reference(referenceCount, 0.0);
    for (quint32 j = 0; j < referenceCount; ++j) {
        for (const SampleBlock *q : quiet) {
            // A quiet block that ends before j counts as zero there, as the divisor stays the
            // number of all quiet blocks.
            if (q->count() > j)
                reference[j] += q->sample(j) / double(quiet.size());
        }
    }
    // The reference must be complete by now, since this loop overwrites the samples it is made
    // from.
    for (SampleBlock &b : m_buffer) {
        const quint32 count = b.count();
        if (count == 0)
            continue;
        const double step = settings.axisRange / count;
        qint16 *samples = b.mutableSamples();
        for (quint32 k = 0; k < count; ++k) {
            // The zone excludes its end: with an axis from 0, step 2, zone start 10 and range 6,
            // samples 5, 6 and 7 are changed and sample 8, at 16, is not.
            const double position = settings.axisStart + k * step;
            if (position < settings.zoneStart || position >= settings.zoneStart + settings.zoneRange)
                continue;
            const double r = k < referenceCount ? reference[k] : 0.0;
            // The difference of two samples may leave 16 bits: it stops at
            // their ends.
            samples[k] = qint16(std::clamp(std::trunc(samples[k] - r), -32768.0, 32767.0));
        }
    }
}
