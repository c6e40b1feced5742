#pragma once

#include <QString>
#include <QStringView>
#include <QtAlgorithms> // qCountTrailingZeroBits
#include <QtGlobal>     // Q_ALWAYS_INLINE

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
    Q_ALWAYS_INLINE Param *find(QStringView name) const { return find(name, hashOf(name)); }

    // find with the name's hash from hashUpTo.
    Q_ALWAYS_INLINE Param *find(QStringView name, quint32 hash) const
    {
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

    // The hash of the name that runs from the start of the text to its first
    // stop character or its end, found in the same pass; length receives the
    // name's length.
    static Q_ALWAYS_INLINE quint32 hashUpTo(const char16_t *text, qsizetype size, char16_t stop, qsizetype &length)
    {
        const quint64 lanes = 0x0001000100010001u;
        const quint64 stops = lanes * stop;
        quint64 hash = kHashSeed;
        qsizetype i = 0;
        for (; i + 4 <= size; i += 4) {
            const quint64 word = load64(text + i);
            const quint64 x = word ^ stops;
            // The lowest lane that held the stop character has its top bit set.
            const quint64 found = (x - lanes) & ~x & (lanes << 15);
            if (found) {
                const int before = qCountTrailingZeroBits(found) / 16;
                if (before > 0)
                    hash = hashStep(hash, word & ((quint64(1) << (16 * before)) - 1));
                length = i + before;
                return hashEnd(hash, length);
            }
            hash = hashStep(hash, word);
        }
        quint64 rest = 0;
        qsizetype end = i;
        for (; end < size && text[end] != stop; ++end)
            rest |= static_cast<quint64>(text[end]) << (16 * (end - i));
        if (end > i)
            hash = hashStep(hash, rest);
        length = end;
        return hashEnd(hash, length);
    }

private:
    // Words read from the text hold its first character in their low bits.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the index reads names a word at a time");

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

    // Four characters a step, the product's high bits turned down into the
    // low ones that pick the slot; the last step takes what is left.
    static constexpr quint64 kHashSeed = 0x9747b28cu;

    static Q_ALWAYS_INLINE quint64 hashStep(quint64 hash, quint64 word)
    {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
        return hash << 23 | hash >> 41;
    }

    // The high half of a product depends on every bit of the factors.
    static Q_ALWAYS_INLINE quint32 hashEnd(quint64 hash, qsizetype size)
    {
        return static_cast<quint32>(((hash ^ static_cast<quint64>(size)) * 0xff51afd7ed558ccdu) >> 32);
    }

    static Q_ALWAYS_INLINE quint32 hashOf(QStringView name)
    {
        const char16_t *chars = name.utf16();
        const qsizetype size = name.size();
        quint64 hash = kHashSeed;
        qsizetype i = 0;
        for (; i + 4 <= size; i += 4)
            hash = hashStep(hash, load64(chars + i));
        if (i < size) {
            quint64 rest = 0;
            for (qsizetype k = i; k < size; ++k)
                rest |= static_cast<quint64>(chars[k]) << (16 * (k - i));
            hash = hashStep(hash, rest);
        }
        return hashEnd(hash, size);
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
