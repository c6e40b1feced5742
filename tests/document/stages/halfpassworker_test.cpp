// The split pass: when runSplit returns both halves are done and their
// writes are seen, whether the worker was awake, asleep or never started,
// and a worker goes away cleanly in either state.
#include "document/stages/halfpassworker.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

TEST(HalfPassWorkerTest, bothHalvesAreDoneWhenTheSplitReturnsWhetherTheWorkerWasAwakeOrAsleep)
{
    const struct
    {
        const char *what;
        std::chrono::microseconds pause;
        int runs;
    } cases[] = {
        {"back to back", std::chrono::microseconds(0), 2000},
        {"asleep between runs", HalfPassWorker::kAwakeAfterHalf * 5, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HalfPassWorker worker;
        std::array<int, 2> written{};
        int mismatches = 0;
        for (int k = 1; k <= c.runs; ++k) {
            worker.runSplit([&] { written[0] = k; }, [&] { written[1] = k; });
            mismatches += written[0] != k || written[1] != k;
            std::this_thread::sleep_for(c.pause);
        }
        EXPECT_EQ(mismatches, 0);
    }
    {
        HalfPassWorker unused;
    }
    HalfPassWorker awake;
    int half = 0;
    awake.runSplit([] {}, [&] { half = 1; });
    EXPECT_EQ(half, 1) << "and the worker, still awake, goes away with its owner";
}
