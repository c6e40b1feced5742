/*
 * Turns an owner and a key into the source of a linked leaf: memberOf resolves the member and
 * setSource moves the watch to it and invalidates the leaf.
 */
#include "param/values/computeddoubleupsilonsource.h"

#include "param/core/leaf.h"

using namespace hmi::param;

ComputedDoubleUpsilonSource::ComputedDoubleUpsilonSource(Param *parent, const QString &name, Param *owner,
                                                         const QString &key, const QString &ownLabel, bool readOnly,
                                                         bool removeWithOwner, bool unitDisplay)
    : ComputedLeafParam(parent, name, nullptr, ownLabel, readOnly, removeWithOwner)
    , m_key(key)
{
    ParamLocker locker;
    if (unitDisplay) {
        setTraits(new Companion(this));
        // The companion goes before the trigger, as members are stored in order.
        moveChildToEnd(trigger());
    }
    // The base was built with a null source, so this call makes the first link; a null owner
    // returns early and leaves the leaf without one.
    setOwner(owner);
}

ComputedDoubleUpsilonSource::~ComputedDoubleUpsilonSource() = default;

ComputedDoubleUpsilonSource::Companion *ComputedDoubleUpsilonSource::companion() const
{
    Leaf *traits = Leaf::traits();
    // The cast is unchecked: traits other than the leaf itself must be a Companion.
    return traits == this ? nullptr : static_cast<Companion *>(traits);
}

void ComputedDoubleUpsilonSource::setOwner(Param *owner)
{
    ParamLocker locker;
    if (owner == m_owner)
        return;
    m_owner = owner;
    setSource(memberOf(owner));
}

Param *ComputedDoubleUpsilonSource::memberOf(Param *owner) const
{
    if (!owner || m_key.isEmpty())
        return owner;
    return owner->findChild(m_key);
}
