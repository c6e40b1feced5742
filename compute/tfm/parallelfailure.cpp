/*
 * Keeps the first failure under a named critical section and throws it again on request.
 */
#include "compute/tfm/parallelfailure.h"

void ParallelFailure::rethrow() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void ParallelFailure::keep(std::exception_ptr failure) noexcept
{
#pragma omp critical(tfmParallelFailure)
    if (!m_failure)
        m_failure = failure;
}
