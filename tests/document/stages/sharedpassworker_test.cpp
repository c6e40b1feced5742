// The shared pass: when runShared returns every chunk is done once and its
// writes are seen, whether the worker was awake, asleep or never started,
// and a worker goes away cleanly in either state.
#include "document/stages/sharedpassworker.h"

#include <gtest/gtest.h>

#include <chrono>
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
