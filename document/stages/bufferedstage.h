#pragma once

#include "document/stages/samplestage.h"

#include <QList>

// What the buffering stages share: a buffer of blocks (kept as blocks of
// their own, since the frames they may point into go after the emit) that a
// run starts empty, and flush, which passes the buffer on by the stage's output kind.
class BufferedStage : public SampleStage
{
    Q_OBJECT

public:
    using SampleStage::SampleStage;

    bool hasBufferedBlocks() const { return !m_buffer.isEmpty(); }
    const QList<SampleBlock> &bufferedBlocks() const { return m_buffer; }
    // Emits the whole buffer with a list output, its first block with a
    // block output, nothing when it is empty.
    void flush();
    virtual void clearBuffer();
    void start() override;

protected:
    QList<SampleBlock> m_buffer;
};
