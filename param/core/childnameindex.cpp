#include "param/core/childnameindex.h"

#include <algorithm>
#include <utility>

namespace hmi {
namespace param {

namespace {

// The table is at most half full, so that probe runs stay short.
size_t indexSlotsFor(size_t count)
{
    size_t total = 4;
    while (total < 2 * count)
        total *= 2;
    return total;
}

} // namespace

const ChildNameIndex::Slot ChildNameIndex::s_noSlot;

size_t ChildNameIndex::slotOf(QStringView name) const
{
    const quint32 hash = hashOf(name);
    for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
        const Slot &slot = m_table[i];
        if (!slot.child)
            return m_slots.size();
        if (slot.hash == hash && slot.size == name.size() && sameName(slot, i, name))
            return i;
    }
}

bool ChildNameIndex::insert(const QString &name, Param *child)
{
    if (contains(name))
        return false;
    if (2 * static_cast<size_t>(m_count + 1) > m_slots.size())
        resize(indexSlotsFor(static_cast<size_t>(m_count + 1)));
    Slot slot;
    slot.child = child;
    slot.hash = hashOf(name);
    slot.size = name.size();
    std::copy_n(reinterpret_cast<const char16_t *>(name.constData()), std::min(name.size(), kInlineChars), slot.chars);
    place(slot, name);
    ++m_count;
    return true;
}

void ChildNameIndex::place(const Slot &slot, const QString &name)
{
    size_t i = slot.hash & m_mask;
    while (m_slots[i].child)
        i = (i + 1) & m_mask;
    m_slots[i] = slot;
    m_names[i] = name;
}

void ChildNameIndex::reserve(int count)
{
    const size_t wanted = indexSlotsFor(static_cast<size_t>(std::max(count, 0)));
    if (wanted > m_slots.size())
        resize(wanted);
}

void ChildNameIndex::resize(size_t slotCount)
{
    std::vector<Slot> table(slotCount);
    std::vector<QString> names(table.size());
    table.swap(m_slots);
    names.swap(m_names);
    m_table = m_slots.data();
    m_mask = m_slots.size() - 1;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].child)
            place(table[i], names[i]);
    }
}

void ChildNameIndex::remove(QStringView name)
{
    size_t hole = slotOf(name);
    if (hole == m_slots.size())
        return;
    --m_count;
    // Moves back every later slot of the run that may stand in the hole's
    // place, so that no probe run is broken by a free slot.
    for (size_t i = (hole + 1) & m_mask; m_slots[i].child; i = (i + 1) & m_mask) {
        const size_t home = m_slots[i].hash & m_mask;
        // Whether home lies cyclically in (hole, i]: then the slot stays.
        const bool staysPut = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (!staysPut) {
            m_slots[hole] = m_slots[i];
            m_names[hole] = std::move(m_names[i]);
            hole = i;
        }
    }
    m_slots[hole] = Slot();
    m_names[hole] = QString();
}

} // namespace param
} // namespace hmi
