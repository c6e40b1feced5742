#pragma once

#include "document/stages/gridstage.h"

// Skips the first skipCount inputs, then gathers `capacity` blocks (copies
// of their own, as the frames they point into go away) and passes them on
// as one list; nothing more until the buffer is cleared.
class BlockCollectorStage : public GridStage
{
    Q_OBJECT

public:
    using GridStage::GridStage;

    int outputKind() const override;
    const char *outputSignal() const override;

public slots:
    void slotBlock(const SampleBlock &block) override;
};
