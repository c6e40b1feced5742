/*
 * Stores the keepable form of each block before emitting the block itself.
 */
#include "document/stages/holdlateststage.h"

void HoldLatestStage::slotBlock(const SampleBlock &block)
{
    if (m_buffer.isEmpty())
        m_buffer.append(block.keepable());
    else
        m_buffer.first() = block.keepable();
    emit signalBlockReady(block);
}
