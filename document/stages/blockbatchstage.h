#pragma once

#include "document/stages/gridstage.h" // base class

// Gathers the first `capacity` blocks of a run, null blocks included, each
// a copy of its own so that the batch outlives the frames, and passes them
// on as one list once the batch is complete; later blocks are dropped until
// the buffer is cleared. Unlike the collector it skips nothing.
class BlockBatchStage : public GridStage
{
    Q_OBJECT

public:
    using GridStage::GridStage;

    int outputKind() const override;
    const char *outputSignal() const override;

public slots:
    void slotBlock(const SampleBlock &block) override;
};
