#pragma once

#include "param/core/param.h"
#include "param/core/param_p.h"

#include <algorithm>
#include <memory>

namespace hmi {
namespace param {

// The nodes changed in the current transaction, in the order in which they
// were marked. Every member keeps its slot in its private record, so that
// membership, insertion and removal cost neither a search nor a heap node;
// a removed member leaves an empty slot behind. A slot counts only while it
// holds the node, so emptying the set visits no member. Caller holds the
// lock.
//
// The slots are a buffer of its own rather than a vector, so that the set is
// built without running code: the lock's record, which holds it, is ready
// before any static initialiser takes the lock.
class PendingSet
{
public:
    // The member's slot; -1 for a node that is no member.
    int slotOf(const Param *node) const
    {
        const int slot = node->privateData()->pendingSlot;
        return slot >= 0 && slot < m_size && m_slots[slot] == node ? slot : -1;
    }

    bool contains(const Param *node) const { return slotOf(node) >= 0; }

    // False when the node is a member already.
    bool insert(Param *node)
    {
        if (contains(node))
            return false;
        node->privateData()->pendingSlot = append(node);
        ++m_count;
        return true;
    }

    // False when the node is no member.
    bool remove(Param *node)
    {
        const int slot = slotOf(node);
        if (slot < 0)
            return false;
        m_slots[slot] = nullptr;
        --m_count;
        return true;
    }

    // Moves a member to a new slot at the end.
    void moveToEnd(Param *node)
    {
        const int slot = slotOf(node);
        if (slot < 0 || slot == m_size - 1)
            return;
        m_slots[slot] = nullptr;
        node->privateData()->pendingSlot = append(node);
    }

    void clear()
    {
        m_size = 0;
        m_count = 0;
    }

    // Starts loading the members a few slots ahead of a pass over the set:
    // their objects first (two lines: a subclass's members follow the
    // base's), their records once the objects are there. A pass over many
    // nodes then waits for the memory once rather than per node.
    // In line by force: GCC takes a function that only prefetches for one
    // without effect and drops its calls.
    Q_ALWAYS_INLINE void prefetchAhead(int slot) const
    {
        if (slot + kObjectLead < m_size) {
            if (const Param *node = m_slots[slot + kObjectLead]) {
                const char *object = reinterpret_cast<const char *>(node);
                __builtin_prefetch(object);
                __builtin_prefetch(object + 63);
            }
        }
        if (slot + kRecordLead < m_size) {
            if (const Param *node = m_slots[slot + kRecordLead]) {
                const char *record = reinterpret_cast<const char *>(node->privateData());
                __builtin_prefetch(record);
                __builtin_prefetch(record + 63);
            }
        }
    }

    bool isEmpty() const { return m_count == 0; }
    int slotCount() const { return m_size; }
    // The member in the slot; null for a slot left empty by a removal.
    Param *at(int slot) const { return m_slots[slot]; }

private:
    int append(Param *node)
    {
        if (m_size == m_capacity) {
            const int capacity = std::max(64, 2 * m_capacity);
            std::unique_ptr<Param *[]> grown(new Param *[static_cast<size_t>(capacity)]);
            std::copy(m_slots.get(), m_slots.get() + m_size, grown.get());
            m_slots = std::move(grown);
            m_capacity = capacity;
        }
        m_slots[m_size] = node;
        return m_size++;
    }

    // How many slots ahead a pass asks for a member's object and record.
    static constexpr int kObjectLead = 32;
    static constexpr int kRecordLead = 16;

    std::unique_ptr<Param *[]> m_slots;
    int m_size = 0;
    int m_capacity = 0;
    int m_count = 0;
};

} // namespace param
} // namespace hmi
