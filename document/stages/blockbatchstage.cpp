/*
 * Announces a block list as its output and emits the buffer on the append that fills it.
 */
#include "document/stages/blockbatchstage.h"

int BlockBatchStage::outputKind() const
{
    return BlockListOutput;
}

const char *BlockBatchStage::outputSignal() const
{
    return SIGNAL(signalBlockListReady(QList<SampleBlock>));
}

void BlockBatchStage::slotBlock(const SampleBlock &block)
{
    // With a capacity of 0 nothing is ever gathered or emitted.
    if (m_buffer.size() >= gridSettings().capacity)
        return;
    m_buffer.append(block.keepable());
    if (m_buffer.size() == gridSettings().capacity)
        emit signalBlockListReady(m_buffer);
}
