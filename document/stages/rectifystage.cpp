/*
 * Rewrites the samples of a local block handle and emits that; a block without samples goes on as
 * it is.
 */
#include "document/stages/rectifystage.h"

void RectifyStage::slotBlock(const SampleBlock &block)
{
    SampleBlock rectified = block;
    const quint32 count = rectified.count();
    if (count > 0) {
        qint16 *samples = rectified.mutableSamples();
        for (quint32 i = 0; i < count; ++i)
            samples[i] = GateSearch::magnitude(samples[i]);
    }
    emit signalBlockReady(rectified);
}
