#pragma once

#include "document/stages/gridstage.h"

// Keeps the latest block (the one before is released; a block that points
// into a frame is kept as a copy of its own) and passes it on.
class HoldLatestStage : public GridStage
{
    Q_OBJECT

public:
    using GridStage::GridStage;

public slots:
    void slotBlock(const SampleBlock &block) override;
};
