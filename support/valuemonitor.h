#pragma once

#include "support/posixmonitor.h"

#include <cstdint>

// A monitor over a signed 64-bit value: every set wakes all waiters, which
// then test their own condition on the value.
class ValueMonitor : public PosixMonitor
{
public:
    explicit ValueMonitor(const char *name, std::int64_t value = 0);

    void set(std::int64_t value);
    std::int64_t value() const;

    // Blocks until condition(value) is true; see PosixMonitor::waitFor.
    template <typename Condition>
    void waitUntil(Condition condition)
    {
        waitFor([&] { return condition(m_value); });
    }

private:
    std::int64_t m_value;
};
