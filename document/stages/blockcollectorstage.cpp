/*
 * Tests each input against the skip count and the room left before counting it.
 */
#include "document/stages/blockcollectorstage.h"

int BlockCollectorStage::outputKind() const
{
    return BlockListOutput;
}

const char *BlockCollectorStage::outputSignal() const
{
    return SIGNAL(signalBlockListReady(QList<SampleBlock>));
}

void BlockCollectorStage::slotBlock(const SampleBlock &block)
{
    const GridSettings &settings = gridSettings();
    if (m_inputCount >= settings.skipCount && m_buffer.size() < settings.capacity) {
        m_buffer.append(block.keepable());
        if (m_buffer.size() == settings.capacity)
            emit signalBlockListReady(m_buffer);
    }
    // Counted last: from a count of 0 and a skipCount of 2, the third input is the first kept.
    ++m_inputCount;
}
