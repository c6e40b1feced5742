#include "document/stages/sharedpassworker.h"

namespace sharedpassworker {

constexpr int kPassShift = 32;
constexpr int kChunksShift = 16;
constexpr quint64 kFieldMask = 0xffff;

quint64 passOf(quint64 claims)
{
    return claims >> kPassShift;
}

int chunksOf(quint64 claims)
{
    return int((claims >> kChunksShift) & kFieldMask);
}

int nextOf(quint64 claims)
{
    return int(claims & kFieldMask);
}

} // namespace sharedpassworker

SharedPassWorker::~SharedPassWorker()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SharedPassWorker::run(Run run, const void *context, int chunks)
{
    using namespace sharedpassworker;
    if (chunks <= 0)
        return;
    if (chunks > kMaxChunks)
        chunks = kMaxChunks;
    if (!m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
    // The last pass is done, so no thread runs a chunk now; the worker
    // reads these only after it took a chunk of the new pass.
    m_run = run;
    m_context = context;
    m_finished.store(0, std::memory_order_relaxed);
    const quint64 pass = passOf(m_claims.load(std::memory_order_relaxed)) + 1;
    {
        // Under the lock, so that the worker cannot miss it between its
        // look and its sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_claims.store((pass << kPassShift) | (quint64(chunks) << kChunksShift), std::memory_order_release);
    }
    m_wake.notify_one();
    takeChunks(pass);
    // Only the chunk the worker is on is left.
    while (m_finished.load(std::memory_order_acquire) != chunks)
        std::this_thread::yield();
}

void SharedPassWorker::takeChunks(quint64 pass)
{
    using namespace sharedpassworker;
    quint64 claims = m_claims.load(std::memory_order_acquire);
    for (;;) {
        if (passOf(claims) != pass || nextOf(claims) >= chunksOf(claims))
            return;
        if (!m_claims.compare_exchange_weak(claims, claims + 1, std::memory_order_acq_rel))
            continue;
        m_run(m_context, nextOf(claims));
        m_finished.fetch_add(1, std::memory_order_release);
        claims = m_claims.load(std::memory_order_acquire);
    }
}

void SharedPassWorker::loop()
{
    using namespace sharedpassworker;
    using Clock = std::chrono::steady_clock;
    quint64 seen = 0;
    Clock::time_point awakeUntil = Clock::now() + kAwakeAfterPass;
    for (;;) {
        const quint64 pass = passOf(m_claims.load(std::memory_order_acquire));
        if (pass != seen) {
            seen = pass;
            takeChunks(pass);
            awakeUntil = Clock::now() + kAwakeAfterPass;
            continue;
        }
        if (Clock::now() < awakeUntil) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_stopping || passOf(m_claims.load(std::memory_order_acquire)) != seen; });
        if (m_stopping)
            return;
        awakeUntil = Clock::now() + kAwakeAfterPass;
    }
}
