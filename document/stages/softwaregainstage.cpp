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
    const double low = settings.minSample;
    const double high = settings.maxSample;
    for (quint32 i = 0; i < gained.count(); ++i) {
        const qint32 s = samples[i];
        if (s < settings.minSample || s > settings.maxSample)
            continue;
        // Halves go up; the range is that of the settings, inside 16 bits.
        const double v = std::floor(s * m_factor + 0.5);
        // An infinite gain saturates; an undefined one (0 times infinity)
        // leaves the sample as it is.
        if (!std::isnan(v))
            samples[i] = qint16(std::clamp(v, low, high));
    }
    emit signalBlockReady(gained);
}
