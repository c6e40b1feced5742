#include "layout/viewframe/framenumbers.h"

std::bitset<FrameNumbers::count> &FrameNumbers::used()
{
    static std::bitset<count> bits;
    return bits;
}

int FrameNumbers::take()
{
    std::bitset<count> &bits = used();
    for (int n = 0; n < count; ++n) {
        if (!bits.test(size_t(n))) {
            bits.set(size_t(n));
            return n;
        }
    }
    return none;
}

void FrameNumbers::release(int number)
{
    if (number >= 0 && number < count)
        used().reset(size_t(number));
}

bool FrameNumbers::isTaken(int number)
{
    return number >= 0 && number < count && used().test(size_t(number));
}
