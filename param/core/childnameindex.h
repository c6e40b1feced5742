#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace hmi {
namespace param {

class Param;

// The first child of each name, for nodes with many children: an open table
// whose slot holds the name's hash, its length and its first characters, so
// that a lookup of a short name reads one slot and no text elsewhere. Longer
// names are compared beyond the slot against the index's copy of the name.
class ChildNameIndex
{
public:
    // The child of the name, or null.
    Param *find(QStringView name) const
    {
        if (m_slots.empty())
            return nullptr;
        const quint32 hash = hashOf(name);
        for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_slots[i];
            if (!slot.child)
                return nullptr;
            if (slot.hash == hash && slot.size == name.size() && sameName(i, name))
                return slot.child;
        }
    }

    bool contains(QStringView name) const { return find(name) != nullptr; }

    // Indexes the child under the name; false, and nothing changes, when a
    // child of that name is indexed already.
    bool insert(const QString &name, Param *child);

    // Forgets the child indexed under the name, if any.
    void remove(QStringView name);

    // Whether two children were given one name: the index then holds the
    // first in the order they were given.
    bool duplicates = false;

private:
    static constexpr int kInlineChars = 8;

    // 32 bytes: two slots to a cache line.
    struct Slot
    {
        Param *child = nullptr; // null for a free slot
        quint32 hash = 0;
        qint32 size = 0;
        char16_t chars[kInlineChars] = {};
    };

    static quint32 hashOf(QStringView name)
    {
        // FNV-1a and a final mix, so that names differing in one character
        // spread over the table's low bits.
        quint32 hash = 2166136261u;
        for (const QChar c : name)
            hash = (hash ^ c.unicode()) * 16777619u;
        hash ^= hash >> 16;
        hash *= 0x85ebca6bu;
        hash ^= hash >> 13;
        return hash;
    }

    bool sameName(size_t index, QStringView name) const
    {
        const int inlined = name.size() < kInlineChars ? static_cast<int>(name.size()) : kInlineChars;
        const char16_t *chars = m_slots[index].chars;
        for (int i = 0; i < inlined; ++i) {
            if (chars[i] != name.at(i).unicode())
                return false;
        }
        return name.size() <= kInlineChars || QStringView(m_names[index]) == name;
    }

    size_t slotOf(QStringView name) const;
    void place(Slot slot, const QString &name);
    void grow();

    std::vector<Slot> m_slots;
    // The full name of each used slot.
    std::vector<QString> m_names;
    size_t m_mask = 0;
    int m_count = 0;
};

} // namespace param
} // namespace hmi
