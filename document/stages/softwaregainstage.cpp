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
    settingsChanged();
}

void SoftwareGainStage::settingsChanged()
{
    m_factor = amplitudeFactor(ascanSettings().value);
}

void SoftwareGainStage::slotBlock(const SampleBlock &block)
{
    const AScanSettings &settings = ascanSettings();
    if (settings.value == 0.0 || block.count() == 0) {
        emit signalBlockReady(block);
        return;
    }
    SampleBlock gained = block;
    qint16 *samples = gained.mutableSamples();
    // The settings' range, inside 16 bits.
    const double low = std::max(settings.minSample, -32768);
    const double high = std::min(settings.maxSample, 32767);
    for (quint32 i = 0; i < gained.count(); ++i) {
        const qint32 s = samples[i];
        if (s < settings.minSample || s > settings.maxSample)
            continue;
        // Halves go up. An infinite gain saturates; an undefined product (0
        // times infinity) leaves the sample as it is.
        const double x = s * m_factor + 0.5;
        if (std::isnan(x))
            continue;
        // Flooring commutes with clamping to integer bounds, and inside 16
        // bits the floor is a truncation corrected below zero.
        const double clamped = std::clamp(x, low, high);
        qint32 v = qint32(clamped);
        if (v > clamped)
            --v;
        samples[i] = qint16(v);
    }
    emit signalBlockReady(gained);
}
