/*
 * Each scope saves the one global pointer and puts it back at its end, so nested scopes must end
 * innermost first.
 */
#include "param/core/discardedsuspension.h"

namespace hmi {
namespace param {

namespace {

Param *g_subtree = nullptr;

} // namespace

DiscardedSuspension::DiscardedSuspension(Param *subtree)
    : m_outer(g_subtree)
{
    g_subtree = subtree;
}

DiscardedSuspension::~DiscardedSuspension()
{
    g_subtree = m_outer;
}

Param *DiscardedSuspension::subtree()
{
    return g_subtree;
}

} // namespace param
} // namespace hmi
