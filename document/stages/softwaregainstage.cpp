/*
 * Applies the gain through a table lookup: settingsChanged works out the result for each 16-bit
 * sample once, and slotBlock then maps blocks through that table without any gain arithmetic. An
 * empty table is the sign that a block is passed on as it came.
 */
#include "document/stages/softwaregainstage.h"

#include "document/frames/amplitudefactor.h"

#include <algorithm>
#include <cmath>

SoftwareGainStage::SoftwareGainStage(QObject *parent)
    : AScanStage(parent)
{
}

SoftwareGainStage::SoftwareGainStage(const AScanSettings &settings, QObject *parent)
    : AScanStage(settings, parent)
{
    // The base constructor cannot reach this class's override, so the first table is built here.
    settingsChanged();
}

void SoftwareGainStage::settingsChanged()
{
    const AScanSettings &settings = ascanSettings();
    m_factor = amplitudeFactor(settings.value);
    m_gained.clear();
    if (settings.value == 0.0)
        return;
    // The settings' range, inside 16 bits.
    const double low = std::max(settings.minSample, -32768);
    const double high = std::min(settings.maxSample, 32767);
    m_gained.resize(65536);
    // The counter is 32 bits wide because a qint16 could never exceed 32767 and end the loop.
    for (qint32 s = -32768; s <= 32767; ++s) {
        qint16 &gained = m_gained[std::size_t(s + 32768)];
        gained = qint16(s);
        if (s < settings.minSample || s > settings.maxSample)
            continue;
        // Halves go up. An infinite gain saturates; an undefined product (0
        // times infinity) leaves the sample as it is.
        const double x = std::floor(s * m_factor + 0.5);
        if (!std::isnan(x))
            gained = qint16(std::clamp(x, low, high));
    }
}

void SoftwareGainStage::slotBlock(const SampleBlock &block)
{
    if (m_gained.empty() || block.count() == 0) {
        emit signalBlockReady(block);
        return;
    }
    SampleBlock gained = block;
    qint16 *samples = gained.mutableSamples();
    // Points at the entry of sample 0, so negative samples index backwards: -32768 reads entry 0.
    const qint16 *table = m_gained.data() + 32768;
    for (quint32 i = 0; i < gained.count(); ++i)
        samples[i] = table[samples[i]];
    emit signalBlockReady(gained);
}
