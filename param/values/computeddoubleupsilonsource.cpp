#include "param/values/computeddoubleupsilonsource.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"

using namespace hmi::param;

ComputedDoubleUpsilonSource::ComputedDoubleUpsilonSource(Param *parent, const QString &name, Param *owner,
                                                         const QString &key, bool secondOption, bool removeWithOwner,
                                                         bool unitDisplay)
    : LinkableComputedLeaf(parent, name, unitDisplay)
    , m_key(key)
    , m_removeWithOwner(removeWithOwner)
    , m_secondOption(secondOption)
{
    setOwner(owner);
}

ComputedDoubleUpsilonSource::~ComputedDoubleUpsilonSource() = default;

void ComputedDoubleUpsilonSource::setOwner(Param *owner)
{
    ParamLocker locker;
    if (owner == m_owner)
        return;
    if (m_owner)
        unwatch(m_owner);
    if (m_member)
        trigger()->unwatch(m_member);
    m_owner = owner;
    m_member = nullptr;
    if (owner) {
        watch(owner);
        // The owner's own change tells nothing of its member: the trigger
        // watches the member itself.
        if (!m_key.isEmpty()) {
            m_member = owner->findChild(m_key);
            if (m_member)
                trigger()->watch(m_member);
        }
    }
    invalidate();
}

QString ComputedDoubleUpsilonSource::labelText() const
{
    return m_displayText.isEmpty() ? LinkableComputedLeaf::labelText() : m_displayText;
}

bool ComputedDoubleUpsilonSource::setValue(const double &value)
{
    ParamLocker locker;
    Leaf *shown = shownLeaf();
    return shown && shown->setVariant(QVariant(value));
}

void ComputedDoubleUpsilonSource::watchedParamChanged(Param *changed)
{
    if (m_owner && m_owner->isSuspended()) {
        // The owner is on its way out: nothing to show anew. Leaving the
        // list may delete this leaf, so nothing follows the removal.
        auto *list = qobject_cast<ParamList *>(parentParam());
        if (m_removeWithOwner && list && !isSuspended())
            ParamList::removeElementOf(this, list);
        return;
    }
    LinkableComputedLeaf::watchedParamChanged(changed);
}

bool ComputedDoubleUpsilonSource::recompute()
{
    const Leaf *shown = shownLeaf();
    if (!shown)
        return false;
    bool isNumber = false;
    const double value = shown->variantValue().toDouble(&isNumber);
    if (!isNumber)
        return false;
    setComputedValue(value);
    return true;
}

Leaf *ComputedDoubleUpsilonSource::shownLeaf() const
{
    return qobject_cast<Leaf *>(m_key.isEmpty() ? m_owner.data() : m_member.data());
}
