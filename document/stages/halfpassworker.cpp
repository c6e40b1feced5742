/*
 * Shares one job at a time between the caller and the worker through a single atomic word that
 * holds job number and phase. post publishes a job, and whichever thread first exchanges Posted
 * for its own phase runs it, so it runs exactly once. finish must follow each post before the next
 * one, because m_run and m_context are overwritten without a lock.
 */
#include "document/stages/halfpassworker.h"

namespace halfpassworker {

constexpr quint64 kPhaseMask = 3;

quint64 phaseOf(quint64 state)
{
    return state & kPhaseMask;
}

} // namespace halfpassworker

HalfPassWorker::~HalfPassWorker()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so that the worker cannot miss it just before sleeping. An awake
        // worker looks at it only once its waking time is over.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

quint64 HalfPassWorker::post(Run run, const void *context)
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
    // The last job is done, so neither thread reads these now.
    m_run = run;
    m_context = context;
    // The low two bits are the phase: 23 is job 5 done by the worker, and the next job becomes (5
    // + 1) * 4 = 24.
    const quint64 job = ((m_state.load(std::memory_order_relaxed) >> 2) + 1) << 2;
    {
        // Under the lock, so that the worker cannot miss it between its
        // look and its sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_state.store(job | Posted, std::memory_order_release);
    }
    m_wake.notify_one();
    return job;
}

void HalfPassWorker::finish(quint64 job)
{
    quint64 expected = job | Posted;
    // Failure means the worker has the job. The strong form matters: after a spurious failure the
    // loop below would wait for a phase that nobody sets.
    if (m_state.compare_exchange_strong(expected, job | TakenByCaller, std::memory_order_acq_rel)) {
        m_run(m_context);
        return;
    }
    while (m_state.load(std::memory_order_acquire) != (job | DoneByWorker))
        std::this_thread::yield();
}

void HalfPassWorker::loop()
{
    using namespace halfpassworker;
    using Clock = std::chrono::steady_clock;
    Clock::time_point awakeUntil = Clock::now() + kAwakeAfterHalf;
    for (;;) {
        quint64 state = m_state.load(std::memory_order_acquire);
        if (phaseOf(state) == Posted) {
            const quint64 job = state & ~kPhaseMask;
            // Fails when the caller took the job first; the worker then leaves m_run alone.
            if (m_state.compare_exchange_strong(state, job | TakenByWorker, std::memory_order_acq_rel)) {
                m_run(m_context);
                m_state.store(job | DoneByWorker, std::memory_order_release);
            }
            awakeUntil = Clock::now() + kAwakeAfterHalf;
            continue;
        }
        if (Clock::now() < awakeUntil) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || phaseOf(m_state.load(std::memory_order_acquire)) == Posted; });
        if (m_stopping)
            return;
        awakeUntil = Clock::now() + kAwakeAfterHalf;
    }
}
