#pragma once

// Makes the version checks of the calling thread strict (older stored versions
// refused) or relaxed (accepted) while it lives. Only the thread's innermost
// scope counts; a thread without a scope is relaxed. Create on the stack and
// destroy in reverse order, in the creating thread.
class VersionCheckScope
{
public:
    explicit VersionCheckScope(bool strict);
    ~VersionCheckScope();

    VersionCheckScope(const VersionCheckScope &) = delete;
    VersionCheckScope &operator=(const VersionCheckScope &) = delete;

    // The innermost scope's strictness of the calling thread; false without scope.
    static bool rejectsOlder();

private:
    bool m_strict;
};
