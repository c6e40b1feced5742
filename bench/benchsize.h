#pragma once

// The sizes the benchmarks work at. With QUILLON_BENCH_SMOKE set in the
// environment every benchmark takes its smallest size, so that the smoke test
// runs each of them once in seconds and one that breaks fails the tests; the
// figures of such a run mean nothing.
#include <cstdlib>

namespace bench_size {

inline bool smoke()
{
    static const bool set = std::getenv("QUILLON_BENCH_SMOKE") != nullptr;
    return set;
}

// The full size, or the smallest in a smoke run.
template <typename T>
T pick(T full, T smallest)
{
    return smoke() ? smallest : full;
}

} // namespace bench_size
