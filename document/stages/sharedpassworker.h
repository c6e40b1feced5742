#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A thread of a stage's own that shares a pass cut into chunks with the
// calling thread: the caller takes chunks from the front, the worker from
// the back, each until none is left, so a worker that starts late, or loses
// its core, costs the caller at most the chunk it is on, and each thread
// reads on through neighbouring chunks (the memory it reads follows on, as
// the processor's prefetch expects). Handing work to a sleeping thread
// costs about as much as a frame's pass, so after each pass the thread
// stays awake for a short while, waiting on its core and giving it away
// only now and then (a yield on a busy machine may cost a whole time
// slice): frames that follow each other closely find it ready. Past that
// it sleeps.
class SharedPassWorker
{
public:
    // How long the thread stays awake after a pass.
    static constexpr std::chrono::microseconds kAwakeAfterPass{200};
    // The most chunks a pass is cut into.
    static constexpr int kMaxChunks = 0xffff;

    SharedPassWorker() = default;
    SharedPassWorker(const SharedPassWorker &) = delete;
    SharedPassWorker &operator=(const SharedPassWorker &) = delete;
    ~SharedPassWorker();

    // Runs work(k) for every chunk k of [0, chunks) (at most kMaxChunks),
    // each once, on the calling thread or the worker; returns when all are
    // done, their writes seen.
    template <typename Work>
    void runShared(int chunks, const Work &work)
    {
        run([](const void *context, int k) { (*static_cast<const Work *>(context))(k); }, &work, chunks);
    }

private:
    using Run = void (*)(const void *, int);

    void run(Run run, const void *context, int chunks);
    // Takes and runs chunks of `pass`, from the front or from the back,
    // until none is left, or another pass has begun.
    void takeChunks(quint64 pass, bool fromBack);
    void loop();

    Run m_run = nullptr;
    const void *m_context = nullptr;
    // The pass number in bits 32-63, one past the last chunk left in bits
    // 16-31 and the first chunk left in bits 0-15: a thread takes a chunk
    // of the pass it knows, or none.
    std::atomic<quint64> m_claims{0};
    std::atomic<int> m_finished{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};
