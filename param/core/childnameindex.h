#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal> // Q_ALWAYS_INLINE

#include <cstring>
#include <vector>

namespace hmi {
namespace param {

class Param;

// The first child of each name, for nodes looked up by name: an open table
// whose slot holds the name's hash, its length and its first characters, so
// that a lookup of a short name reads one slot and no text elsewhere. Longer
// names are compared beyond the slot against the index's copy of the name.
class ChildNameIndex
{
public:
    ChildNameIndex() = default;
    ChildNameIndex(const ChildNameIndex &) = delete;
    ChildNameIndex &operator=(const ChildNameIndex &) = delete;

    // The child of the name, or null. On the path of every lookup by name.
    Q_ALWAYS_INLINE Param *find(QStringView name) const
    {
        const quint32 hash = hashOf(name);
        for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_table[i];
            if (!slot.child)
                return nullptr;
            if (slot.hash == hash && slot.size == name.size() && sameName(slot, i, name))
                return slot.child;
        }
    }

    bool contains(QStringView name) const { return find(name) != nullptr; }

    // Indexes the child under the name; false, and nothing changes, when a
    // child of that name is indexed already.
    bool insert(const QString &name, Param *child);

    // Forgets the child indexed under the name, if any.
    void remove(QStringView name);

    // Makes room for the number of names without growing again.
    void reserve(int count);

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

    static Q_ALWAYS_INLINE quint64 load64(const char16_t *chars)
    {
        quint64 word;
        std::memcpy(&word, chars, sizeof word);
        return word;
    }

    static Q_ALWAYS_INLINE quint32 load32(const char16_t *chars)
    {
        quint32 word;
        std::memcpy(&word, chars, sizeof word);
        return word;
    }

    // Four characters a step, in words that never reach past either text;
    // the last word may overlap the one before it.
    static Q_ALWAYS_INLINE bool sameChars(const char16_t *a, const char16_t *b, qsizetype count)
    {
        if (count >= 4) {
            for (qsizetype i = 0; i + 4 < count; i += 4) {
                if (load64(a + i) != load64(b + i))
                    return false;
            }
            return load64(a + count - 4) == load64(b + count - 4);
        }
        if (count >= 2)
            return load32(a) == load32(b) && load32(a + count - 2) == load32(b + count - 2);
        return count == 0 || *a == *b;
    }

    static Q_ALWAYS_INLINE quint32 hashOf(QStringView name)
    {
        // Four characters a step, the product's high bits turned down into
        // the low ones that pick the slot, and a final mix.
        const char16_t *chars = name.utf16();
        const qsizetype size = name.size();
        const quint64 factor = 0x9e3779b97f4a7c15u;
        quint64 hash = 0x9747b28cu ^ static_cast<quint64>(size);
        qsizetype i = 0;
        for (; i + 4 <= size; i += 4) {
            hash = (hash ^ load64(chars + i)) * factor;
            hash = hash << 23 | hash >> 41;
        }
        if (i < size) {
            quint64 rest = chars[i];
            if (i + 1 < size)
                rest |= static_cast<quint64>(chars[i + 1]) << 16;
            if (i + 2 < size)
                rest |= static_cast<quint64>(chars[i + 2]) << 32;
            hash = (hash ^ rest) * factor;
        }
        hash ^= hash >> 32;
        hash *= 0xff51afd7ed558ccdu;
        hash ^= hash >> 29;
        return static_cast<quint32>(hash);
    }

    Q_ALWAYS_INLINE bool sameName(const Slot &slot, size_t index, QStringView name) const
    {
        const char16_t *chars = name.utf16();
        const qsizetype size = name.size();
        if (size <= kInlineChars)
            return sameChars(chars, slot.chars, size);
        // The slot's length is the name's: so is the full copy's.
        return sameChars(chars, slot.chars, kInlineChars)
               && sameChars(chars + kInlineChars,
                            reinterpret_cast<const char16_t *>(m_names[index].constData()) + kInlineChars,
                            size - kInlineChars);
    }

    size_t slotOf(QStringView name) const;
    void place(const Slot &slot, const QString &name);
    void resize(size_t slotCount);

    // Every lookup finds a free slot: an index without names looks at this one.
    static const Slot s_noSlot;

    std::vector<Slot> m_slots;
    // The full name of each used slot.
    std::vector<QString> m_names;
    const Slot *m_table = &s_noSlot;
    size_t m_mask = 0;
    int m_count = 0;
};

} // namespace param
} // namespace hmi
