#pragma once

#include "param/core/param.h"
#include "param/core/param_p.h"

#include <vector>

namespace hmi {
namespace param {

// The nodes changed in the current transaction, in the order in which they
// were marked. Every member keeps its slot in its private record, so that
// membership, insertion and removal cost neither a search nor a heap node;
// a removed member leaves an empty slot behind. Emptying the set starts a new
// generation instead of visiting the members. Caller holds the lock.
class PendingSet
{
public:
    // The member's slot; -1 for a node that is no member.
    int slotOf(const Param *node) const
    {
        const ParamPrivate *d = node->privateData();
        return d->pendingGeneration == m_generation ? d->pendingSlot : -1;
    }

    bool contains(const Param *node) const { return slotOf(node) >= 0; }

    // False when the node is a member already.
    bool insert(Param *node)
    {
        if (contains(node))
            return false;
        ParamPrivate *d = node->privateData();
        d->pendingGeneration = m_generation;
        d->pendingSlot = slotCount();
        m_slots.push_back(node);
        ++m_count;
        return true;
    }

    // False when the node is no member.
    bool remove(Param *node)
    {
        const int slot = slotOf(node);
        if (slot < 0)
            return false;
        m_slots[static_cast<size_t>(slot)] = nullptr;
        node->privateData()->pendingGeneration = 0;
        --m_count;
        return true;
    }

    // Moves a member to a new slot at the end.
    void moveToEnd(Param *node)
    {
        const int slot = slotOf(node);
        if (slot < 0 || slot == slotCount() - 1)
            return;
        m_slots[static_cast<size_t>(slot)] = nullptr;
        node->privateData()->pendingSlot = slotCount();
        m_slots.push_back(node);
    }

    void clear()
    {
        ++m_generation;
        m_slots.clear();
        m_count = 0;
    }

    bool isEmpty() const { return m_count == 0; }
    int slotCount() const { return static_cast<int>(m_slots.size()); }
    // The member in the slot; null for a slot left empty by a removal.
    Param *at(int slot) const { return m_slots[static_cast<size_t>(slot)]; }

private:
    std::vector<Param *> m_slots;
    quint64 m_generation = 1;
    int m_count = 0;
};

} // namespace param
} // namespace hmi
