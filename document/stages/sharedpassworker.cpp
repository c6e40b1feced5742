#include "document/stages/sharedpassworker.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace sharedpassworker {

constexpr int kPassShift = 32;
constexpr int kBackShift = 16;
constexpr quint64 kFieldMask = 0xffff;

quint64 passOf(quint64 claims)
{
    return claims >> kPassShift;
}

// One past the last chunk left.
int backOf(quint64 claims)
{
    return int((claims >> kBackShift) & kFieldMask);
}

// The first chunk left.
int frontOf(quint64 claims)
{
    return int(claims & kFieldMask);
}

using Clock = std::chrono::steady_clock;

// How often a wait gives its core away.
constexpr std::chrono::microseconds kYieldEvery{2};

// One step of a wait for the other thread: a pause on the core, and a yield
// once `nextYield` has passed. Yielding at every step would give the core
// away to another process for a whole time slice on a busy machine; never
// yielding would keep the other thread from running when both share one
// core.
void waitStep(Clock::time_point &nextYield)
{
    if (Clock::now() < nextYield) {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
        return;
    }
    std::this_thread::yield();
    nextYield = Clock::now() + kYieldEvery;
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
        m_claims.store((pass << kPassShift) | (quint64(chunks) << kBackShift), std::memory_order_release);
    }
    m_wake.notify_one();
    takeChunks(pass, false);
    // Only the chunk the worker is on is left.
    Clock::time_point nextYield = Clock::now() + kYieldEvery;
    while (m_finished.load(std::memory_order_acquire) != chunks)
        waitStep(nextYield);
}

void SharedPassWorker::takeChunks(quint64 pass, bool fromBack)
{
    using namespace sharedpassworker;
    const quint64 step = fromBack ? quint64(1) << kBackShift : 1;
    quint64 claims = m_claims.load(std::memory_order_acquire);
    for (;;) {
        if (passOf(claims) != pass || frontOf(claims) >= backOf(claims))
            return;
        const quint64 taken = fromBack ? claims - step : claims + step;
        if (!m_claims.compare_exchange_weak(claims, taken, std::memory_order_acq_rel))
            continue;
        m_run(m_context, fromBack ? backOf(taken) : frontOf(claims));
        m_finished.fetch_add(1, std::memory_order_release);
        claims = m_claims.load(std::memory_order_acquire);
    }
}

void SharedPassWorker::loop()
{
    using namespace sharedpassworker;
    quint64 seen = 0;
    Clock::time_point awakeUntil = Clock::now() + kAwakeAfterPass;
    Clock::time_point nextYield = Clock::now() + kYieldEvery;
    for (;;) {
        const quint64 pass = passOf(m_claims.load(std::memory_order_acquire));
        if (pass != seen) {
            seen = pass;
            takeChunks(pass, true);
            awakeUntil = Clock::now() + kAwakeAfterPass;
            continue;
        }
        if (Clock::now() < awakeUntil) {
            waitStep(nextYield);
            continue;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_stopping || passOf(m_claims.load(std::memory_order_acquire)) != seen; });
        if (m_stopping)
            return;
        awakeUntil = Clock::now() + kAwakeAfterPass;
    }
}
