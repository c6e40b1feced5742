#include "support/versioncheckscope.h"

#include <algorithm>
#include <vector>

namespace {

// The calling thread's active scopes, innermost last; lives until the thread ends.
std::vector<const VersionCheckScope *> &scopeStack()
{
    thread_local std::vector<const VersionCheckScope *> stack;
    return stack;
}

} // namespace

VersionCheckScope::VersionCheckScope(bool strict)
    : m_strict(strict)
{
    scopeStack().push_back(this);
}

VersionCheckScope::~VersionCheckScope()
{
    std::vector<const VersionCheckScope *> &stack = scopeStack();
    if (!stack.empty() && stack.back() == this) {
        stack.pop_back();
        return;
    }
    // Destroyed out of order: still forget this scope, never a foreign one.
    const auto it = std::find(stack.rbegin(), stack.rend(), this);
    if (it != stack.rend())
        stack.erase(std::next(it).base());
}

bool VersionCheckScope::rejectsOlder()
{
    const std::vector<const VersionCheckScope *> &stack = scopeStack();
    return !stack.empty() && stack.back()->m_strict;
}
