#pragma once

#include "document/frames/sampleblock.h" // handed on by value

#include <QThreadPool>

#include <functional>

class AbstractStageCreator;
class FrameSelection;
class StageSettings;

// Reads the frames of a selection in chunks of consecutive keys on threads
// of its own, each thread through a frame reader and a stage of its own
// that the creator makes and the settings set up, and hands the stage's
// blocks on in the keys' order on the caller's thread, a chunk as soon as it
// and those before it are done: what a chain of a frame reader and the stage
// gives, which is one block a key for a decoding stage, none where the
// store is closed.
// The threads read from the selection's store at once.
class ChunkedStageReader
{
public:
    using Receiver = std::function<void(const SampleBlock &block)>;

    static constexpr int framesPerChunk = 64;
    // More readers than this, on a busy machine, slow each other down on
    // the memory more than they add.
    static constexpr int maxReaders = 4;
    // How far the readers may run ahead of the receiver, in chunks.
    static constexpr int maxChunksAhead = 8;

    // The readers that the machine's cores leave beside the caller's
    // thread, at least 1 and at most maxReaders.
    static int idealReaders();

    explicit ChunkedStageReader(int readers = idealReaders());
    ~ChunkedStageReader();
    ChunkedStageReader(const ChunkedStageReader &) = delete;
    ChunkedStageReader &operator=(const ChunkedStageReader &) = delete;

    int readers() const { return m_pool.maxThreadCount(); }

    // Hands the receiver one block a key of the selection, in order. A
    // failure of a reader, a stage or the receiver stops every reader and,
    // once they have all ended, propagates: the receiver has then had the
    // blocks of the chunks before the failing one.
    void read(const FrameSelection &selection, const AbstractStageCreator &stage, const StageSettings &settings,
              const Receiver &receiver);

private:
    QThreadPool m_pool;
};
