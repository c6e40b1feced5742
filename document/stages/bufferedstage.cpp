/*
 * A run starts through the virtual clearBuffer, so an override's own resets happen too; flush
 * leaves the buffer filled.
 */
#include "document/stages/bufferedstage.h"

void BufferedStage::flush()
{
    if (m_buffer.isEmpty())
        return;
    if (outputKind() == BlockListOutput)
        emit signalBlockListReady(m_buffer);
    else if (outputKind() == BlockOutput)
        emit signalBlockReady(m_buffer.first());
}

void BufferedStage::clearBuffer()
{
    m_buffer.clear();
}

void BufferedStage::start()
{
    clearBuffer();
}
