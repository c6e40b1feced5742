#pragma once

#include "support/posixmonitor.h"

// A monitor over a flag: every set wakes all waiters.
class FlagMonitor : public PosixMonitor
{
public:
    explicit FlagMonitor(const char *name, bool flag = false);

    void set(bool flag);
    bool flag() const;

    // Blocks until the flag equals the one given; see PosixMonitor::waitFor.
    void waitUntil(bool flag);

private:
    bool m_flag;
};
