#pragma once

#include "document/stages/ascanstage.h"

// Replaces every sample by its magnitude (-32768 stays as it is).
class RectifyStage : public AScanStage
{
    Q_OBJECT

public:
    using AScanStage::AScanStage;

public slots:
    void slotBlock(const SampleBlock &block) override;
};
