#pragma once

#include <bitset>

// The numbers that tell the open view frames apart (0 to count - 1), one
// process-wide set: a frame takes the lowest free number when it loads and
// gives it back when it is destroyed. GUI thread only, so it has no lock.
class FrameNumbers
{
public:
    static constexpr int count = 200;
    static constexpr int none = -1;

    FrameNumbers() = delete;

    // The lowest free number, now taken; none when all are in use.
    static int take();
    // Frees a taken number; none and numbers outside the set are ignored.
    static void release(int number);
    static bool isTaken(int number);

private:
    static std::bitset<count> &used();
};
