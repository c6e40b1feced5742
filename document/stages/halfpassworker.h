#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A thread of a stage's own that takes the second half of a pass split in
// two. Handing work to a sleeping thread costs about as much as a frame's
// pass, so after each half the thread stays awake for a short while:
// frames that follow each other closely find it ready. Past that it
// sleeps. The caller does a half the thread has not begun itself, so it
// never waits on a thread that has not started; it waits only for a half
// being computed.
class HalfPassWorker
{
public:
    // How long the thread stays awake after a half.
    static constexpr std::chrono::microseconds kAwakeAfterHalf{200};

    HalfPassWorker() = default;
    HalfPassWorker(const HalfPassWorker &) = delete;
    HalfPassWorker &operator=(const HalfPassWorker &) = delete;
    ~HalfPassWorker();

    // Runs `own` on the calling thread and `half` on the worker, or on the
    // calling thread when the worker has not begun it by the time `own` is
    // done; returns when both are done.
    template <typename Own, typename Half>
    void runSplit(const Own &own, const Half &half)
    {
        const quint64 job = post([](const void *context) { (*static_cast<const Half *>(context))(); }, &half);
        own();
        finish(job);
    }

private:
    using Run = void (*)(const void *);

    // A job's state: its number times four plus its phase.
    enum Phase : quint64 {
        Posted = 0,
        TakenByWorker = 1,
        TakenByCaller = 2,
        DoneByWorker = 3
    };

    quint64 post(Run run, const void *context);
    void finish(quint64 job);
    void loop();

    Run m_run = nullptr;
    const void *m_context = nullptr;
    std::atomic<quint64> m_state{DoneByWorker};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};
