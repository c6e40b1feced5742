#pragma once

#include <exception>

// The first exception thrown inside an OpenMP region, kept to be thrown again
// once the region has ended: an exception that leaves a region ends the
// program. Any thread of the region may run code through it.
class ParallelFailure
{
public:
    template <typename Code>
    void run(Code &&code) noexcept
    {
        try {
            code();
        } catch (...) {
            keep(std::current_exception());
        }
    }
    // Throws the kept exception, if any.
    void rethrow() const;

private:
    void keep(std::exception_ptr failure) noexcept;

    std::exception_ptr m_failure;
};
