// The shared pass: when runShared returns every chunk is done once and its
// writes are seen, whether the worker was awake, asleep or never started,
// and a worker goes away cleanly in either state; the caller's chunks are
// the front of the pass and the worker's its back, each run in order.
#include "document/stages/sharedpassworker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

TEST(SharedPassWorkerTest, everyChunkIsDoneOnceWhenThePassReturnsWhetherTheWorkerWasAwakeOrAsleep)
{
    const struct
    {
        const char *what;
        std::chrono::microseconds pause;
        int runs;
        int chunks;
    } cases[] = {
        {"back to back, two chunks", std::chrono::microseconds(0), 2000, 2},
        {"back to back, many chunks", std::chrono::microseconds(0), 2000, 37},
        {"asleep between runs", SharedPassWorker::kAwakeAfterPass * 5, 20, 8},
        {"one chunk", std::chrono::microseconds(0), 50, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SharedPassWorker worker;
        std::vector<int> written(size_t(c.chunks), 0);
        std::vector<int> times(size_t(c.chunks), 0);
        int mismatches = 0;
        for (int k = 1; k <= c.runs; ++k) {
            std::fill(times.begin(), times.end(), 0);
            worker.runShared(c.chunks, [&](int chunk) {
                written[size_t(chunk)] = k;
                ++times[size_t(chunk)];
            });
            for (int chunk = 0; chunk < c.chunks; ++chunk)
                mismatches += written[size_t(chunk)] != k || times[size_t(chunk)] != 1;
            std::this_thread::sleep_for(c.pause);
        }
        EXPECT_EQ(mismatches, 0);
    }
    {
        SharedPassWorker unused;
        unused.runShared(0, [](int) { ADD_FAILURE() << "a pass of no chunks runs nothing"; });
    }
    SharedPassWorker awake;
    int last = 0;
    awake.runShared(2, [&](int chunk) {
        if (chunk == 1)
            last = 1;
    });
    EXPECT_EQ(last, 1) << "and the worker, still awake, goes away with its owner";
}

TEST(SharedPassWorkerTest, theCallerRunsTheFrontOfThePassAndTheWorkerTheBackEachInOrder)
{
    constexpr int chunks = 64;
    SharedPassWorker worker;
    int workerRuns = 0;
    int faults = 0;
    for (int run = 0; run < 500; ++run) {
        const std::thread::id caller = std::this_thread::get_id();
        std::mutex mutex;
        std::vector<int> front;
        std::vector<int> back;
        worker.runShared(chunks, [&](int chunk) {
            // Long enough that the worker, awake after the first runs, takes
            // some of them.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(2);
            while (std::chrono::steady_clock::now() < until) {}
            const std::lock_guard<std::mutex> lock(mutex);
            (std::this_thread::get_id() == caller ? front : back).push_back(chunk);
        });
        workerRuns += !back.empty();
        // front: 0, 1, ... m - 1; back: chunks - 1, chunks - 2, ... m.
        for (size_t k = 0; k < front.size(); ++k)
            faults += front[k] != int(k);
        for (size_t k = 0; k < back.size(); ++k)
            faults += back[k] != chunks - 1 - int(k);
        faults += int(front.size() + back.size()) != chunks;
    }
    EXPECT_EQ(faults, 0);
    // The worker's share is what the order is about; a machine that never
    // gave it a core shows nothing here.
    if (workerRuns == 0)
        GTEST_SKIP() << "the worker never took a chunk";
}
