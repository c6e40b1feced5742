#pragma once

#include "document/stages/ascanstage.h"

// Removes the lateral wave from a window of A-scans: it gathers frameWindow
// blocks, takes the mean of the quiet ones (those whose energy lies low in
// the window's energy range) as the reference, subtracts it inside the
// removal zone of the A-scan axis and passes the blocks on in order.
class LateralWaveRemovalStage : public AScanStage
{
    Q_OBJECT

public:
    // The threshold setting is a percentage of the energy range.
    static constexpr double kThresholdDivisor = 100.0;

    using AScanStage::AScanStage;

public slots:
    void slotBlock(const SampleBlock &block) override;

private:
    void removeReference();
};
