#pragma once

#include "document/stages/ascanstage.h"

#include <vector>

// Multiplies the samples inside the settings' amplitude range by the gain,
// clamped to that range; samples outside it (codes) stay as they are. A
// gain of 0 dB passes the very block on.
class SoftwareGainStage : public AScanStage
{
    Q_OBJECT

public:
    explicit SoftwareGainStage(QObject *parent = nullptr);
    SoftwareGainStage(const AScanSettings &settings, QObject *parent = nullptr);

    double factor() const { return m_factor; }

public slots:
    void slotBlock(const SampleBlock &block) override;

protected:
    void settingsChanged() override;

private:
    double m_factor = 0.0;
    // What every 16-bit sample becomes under the gain, indexed by the
    // sample + 32768; made once per settings, empty for 0 dB.
    std::vector<qint16> m_gained;
};
