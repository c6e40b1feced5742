#include "param/core/childnameindex.h"

#include <algorithm>
#include <utility>

namespace hmi {
namespace param {

namespace {
// The table is at most half full, so that probe runs stay short.
const size_t kIndexFirstSlots = 64;
} // namespace

size_t ChildNameIndex::slotOf(QStringView name) const
{
    if (m_slots.empty())
        return m_slots.size();
    const quint32 hash = hashOf(name);
    for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
        const Slot &slot = m_slots[i];
        if (!slot.child)
            return m_slots.size();
        if (slot.hash == hash && slot.size == name.size() && sameName(i, name))
            return i;
    }
}

bool ChildNameIndex::insert(const QString &name, Param *child)
{
    if (contains(name))
        return false;
    if (2 * static_cast<size_t>(m_count + 1) > m_slots.size())
        grow();
    Slot slot;
    slot.child = child;
    slot.hash = hashOf(name);
    slot.size = name.size();
    std::copy_n(reinterpret_cast<const char16_t *>(name.utf16()), std::min(name.size(), kInlineChars),
                slot.chars);
    place(slot, name);
    ++m_count;
    return true;
}

void ChildNameIndex::place(Slot slot, const QString &name)
{
    size_t i = slot.hash & m_mask;
    while (m_slots[i].child)
        i = (i + 1) & m_mask;
    m_slots[i] = slot;
    m_names[i] = name;
}

void ChildNameIndex::grow()
{
    std::vector<Slot> table(std::max(kIndexFirstSlots, 2 * m_slots.size()));
    std::vector<QString> names(table.size());
    table.swap(m_slots);
    names.swap(m_names);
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
