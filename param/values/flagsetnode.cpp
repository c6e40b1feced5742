/*
 * Single-flag and whole-set writers alike build a complete candidate set under the lock and hand
 * it to store(), which alone refuses, compares, stamps and marks. A transaction then ends in
 * commit(), which keeps the live words as the committed ones, or in reject(), which copies the
 * committed ones back.
 */
#include "param/values/flagsetnode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <algorithm>

namespace hmi {
namespace param {

FlagSetNode::FlagSetNode(Param *parent, const QString &name)
    : Param(parent, name)
{
}

bool FlagSetNode::flag(int index) const
{
    if (index < 0 || index >= flagCount)
        return false;
    ParamLocker locker;
    return (m_flags[index / 32] >> (index % 32)) & 1u;
}

bool FlagSetNode::anyFlagSet() const
{
    ParamLocker locker;
    return std::any_of(m_flags.begin(), m_flags.end(), [](quint32 word) { return word != 0; });
}

bool FlagSetNode::setFlag(int index, bool on)
{
    if (index < 0 || index >= flagCount)
        return false;
    ParamLocker locker;
    Words flags = m_flags;
    // Index 37 gives the mask 32 (bit 5) in word 1.
    const quint32 bit = 1u << (index % 32);
    flags[index / 32] = on ? flags[index / 32] | bit : flags[index / 32] & ~bit;
    return store(flags);
}

bool FlagSetNode::setAllFlags(bool on)
{
    ParamLocker locker;
    Words flags;
    flags.fill(on ? ~0u : 0u);
    return store(flags);
}

FlagSetNode::Words FlagSetNode::flags() const
{
    ParamLocker locker;
    return m_flags;
}

bool FlagSetNode::setFlags(const Words &flags)
{
    ParamLocker locker;
    return store(flags);
}

// The caller holds the lock. A set equal to the current one takes no stamp and leaves no change
// mark.
bool FlagSetNode::store(const Words &flags)
{
    if (isLockedByOtherTransaction() || flags == m_flags)
        return false;
    m_flags = flags;
    setStamp(ParamSys::nextStamp());
    markChanged(false);
    return true;
}

void FlagSetNode::commit()
{
    m_committedFlags = m_flags;
    deliverChangeSignals();
}

void FlagSetNode::reject()
{
    // Flags switched and switched back within a transaction need no new stamp, only the mark
    // cleared.
    if (isChanged() && m_flags != m_committedFlags) {
        m_flags = m_committedFlags;
        setStamp(ParamSys::nextStamp());
    }
    clearChanged();
}

} // namespace param
} // namespace hmi
