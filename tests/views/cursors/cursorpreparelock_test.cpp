/*
 * Checks that a CursorPrepareLock held on one thread keeps a second thread out of the view's lock,
 * the parameter lock and the cursor's mutex, one lock per row. The second thread starts while the
 * bracket is held and sets its flag only after its own take has returned. The flag therefore reads
 * false inside the bracket and true after the join.
 */
#include "views/cursors/cursorpreparelock.h"

#include "testcursor.h"

#include "views/framework/hviewlock.h"

#include "param/core/paramlocker.h"

#include <QMutexLocker>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

class CursorPrepareLockTest : public CursorTest
{
};

// Each lock of the bracket, taken by another thread: it waits while the
// bracket is held and gets the lock once the bracket ends.
TEST_F(CursorPrepareLockTest, anotherThreadWaitsForEachOfTheThreeLocksUntilTheBracketEnds)
{
    ASSERT_FALSE(manager().addCursor(selectableKind, -1).isEmpty());
    HViewCursor *cursor = manager().cursorAt(0);
    ASSERT_NE(cursor, nullptr);
    struct Row
    {
        const char *lock;
        std::function<void()> take;
    };
    const Row rows[] = {
        {"the view's lock", [&] { const HViewLock lock(view.get()); }},
        {"the parameter lock", [] { const hmi::param::ParamLocker lock; }},
        {"the cursor's drawing state", [&] { const QMutexLocker lock(&cursor->mutex()); }},
    };
    for (const Row &row : rows) {
        std::atomic<bool> taken{false};
        std::thread other;
        {
            const CursorPrepareLock locks(cursor);
            other = std::thread([&] {
                row.take();
                taken = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_FALSE(taken) << row.lock << " was taken while the bracket held it";
        }
        // The join has to follow the inner scope: inside it, the join would wait for a thread that
        // itself waits for the bracket.
        other.join();
        EXPECT_TRUE(taken) << row.lock << " stayed taken after the bracket";
    }
}

} // namespace
