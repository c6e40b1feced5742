#include "document/stages/chunkedstagereader.h"

#include "document/stages/framereader.h"
#include "document/stages/frameselection.h"
#include "document/stages/samplestage.h"
#include "document/stages/stagecreator.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// What the readers of one read share with the caller.
struct ChunkRun
{
    enum State : char {
        Pending,
        Done,
        Failed
    };

    explicit ChunkRun(int frames)
        : chunks((frames + ChunkedStageReader::framesPerChunk - 1) / ChunkedStageReader::framesPerChunk)
        , blocks(std::size_t(frames))
        , counts(std::size_t(chunks), 0)
        , states(std::size_t(chunks), Pending)
        , errors(std::size_t(chunks))
    {
    }

    // Holds a reader back while its chunk lies too far ahead of the
    // caller, so that the blocks held never exceed a few chunks however
    // slowly the receiver takes them; false once the run stops.
    bool awaitTurn(int chunk)
    {
        std::unique_lock<std::mutex> lock(mutex);
        advanced.wait(lock, [this, chunk] { return stop || chunk < consumed + ChunkedStageReader::maxChunksAhead; });
        return !stop;
    }

    void handedOn(int chunk)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            consumed = chunk + 1;
        }
        advanced.notify_all();
    }

    void settle(int chunk, State state, std::exception_ptr error = nullptr)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            states[std::size_t(chunk)] = state;
            errors[std::size_t(chunk)] = error;
        }
        settled.notify_all();
    }

    // Waits for the chunk; its failure is thrown.
    void await(int chunk)
    {
        std::unique_lock<std::mutex> lock(mutex);
        settled.wait(lock, [this, chunk] { return states[std::size_t(chunk)] != Pending; });
        if (states[std::size_t(chunk)] == Failed)
            std::rethrow_exception(errors[std::size_t(chunk)]);
    }

    // The chunks handed on; guarded by the mutex.
    int consumed = 0;
    const int chunks;
    // Each element written by the reader of its chunk only, read by the
    // caller after the chunk settled: the blocks, and how many of them the
    // chunk's stage emitted.
    std::vector<SampleBlock> blocks;
    std::vector<int> counts;
    std::atomic<int> nextChunk{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable settled;
    std::condition_variable advanced;
    std::vector<State> states;
    std::vector<std::exception_ptr> errors;
};

// Stops the readers of a run and waits for them, however the read ends.
class RunEnd
{
public:
    RunEnd(ChunkRun &run, QThreadPool &pool)
        : m_run(run)
        , m_pool(pool)
    {
    }
    ~RunEnd()
    {
        {
            std::lock_guard<std::mutex> lock(m_run.mutex);
            m_run.stop = true;
        }
        m_run.advanced.notify_all();
        m_pool.waitForDone();
    }
    RunEnd(const RunEnd &) = delete;
    RunEnd &operator=(const RunEnd &) = delete;

private:
    ChunkRun &m_run;
    QThreadPool &m_pool;
};

// One reader thread: chunks taken in turn until none is left, the run stops
// or a chunk fails.
void readChunks(ChunkRun &run, const FrameSelection &selection, const AbstractStageCreator &creator,
                const StageSettings &settings)
{
    FrameReader reader;
    std::unique_ptr<SampleStage> stage;
    int next = 0;
    int end = 0;
    try {
        stage.reset(creator.create(nullptr));
        stage->setSettings(settings);
        QObject::connect(&reader, &SampleStage::signalFrameReady, stage.get(), &SampleStage::slotFrame,
                         Qt::DirectConnection);
        QObject::connect(stage.get(), &SampleStage::signalBlockReady, [&run, &next, &end](const SampleBlock &block) {
            if (next < end)
                run.blocks[std::size_t(next++)] = block.keepable();
        });
    } catch (...) {
        // The failure stands for the chunk this reader would have read
        // next; the caller meets it in the chunks' order.
        const int chunk = run.nextChunk++;
        if (chunk < run.chunks)
            run.settle(chunk, ChunkRun::Failed, std::current_exception());
        return;
    }
    const int frames = selection.keys.size();
    while (!run.stop) {
        const int chunk = run.nextChunk++;
        if (chunk >= run.chunks || !run.awaitTurn(chunk))
            return;
        const int first = chunk * ChunkedStageReader::framesPerChunk;
        next = first;
        end = std::min(first + ChunkedStageReader::framesPerChunk, frames);
        try {
            reader.setSettings(
                FrameSelection(selection.store, selection.keys.mid(next, end - next), selection.version));
            reader.start();
        } catch (...) {
            run.settle(chunk, ChunkRun::Failed, std::current_exception());
            return;
        }
        run.counts[std::size_t(chunk)] = next - first;
        run.settle(chunk, ChunkRun::Done);
    }
}

} // namespace

int ChunkedStageReader::idealReaders()
{
    return std::clamp(QThread::idealThreadCount() - 1, 1, maxReaders);
}

ChunkedStageReader::ChunkedStageReader(int readers)
{
    m_pool.setMaxThreadCount(std::max(readers, 1));
}

ChunkedStageReader::~ChunkedStageReader() = default;

void ChunkedStageReader::read(const FrameSelection &selection, const AbstractStageCreator &stage,
                              const StageSettings &settings, const Receiver &receiver)
{
    const int frames = selection.keys.size();
    if (frames == 0)
        return;
    ChunkRun run(frames);
    RunEnd end(run, m_pool);
    for (int i = 0; i < std::min(readers(), run.chunks); ++i)
        m_pool.start([&run, &selection, &stage, &settings] { readChunks(run, selection, stage, settings); });
    for (int chunk = 0; chunk < run.chunks; ++chunk) {
        run.await(chunk);
        const int first = chunk * framesPerChunk;
        const int last = first + run.counts[std::size_t(chunk)];
        for (int i = first; i < last; ++i) {
            const SampleBlock block = run.blocks[std::size_t(i)];
            // The receiver keeps what it needs.
            run.blocks[std::size_t(i)] = SampleBlock();
            receiver(block);
        }
        run.handedOn(chunk);
    }
}
