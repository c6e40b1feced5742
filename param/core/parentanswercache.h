#pragma once

#include "param/core/param.h"
#include "param/core/param_p.h"

#include <QtGlobal>

#include <array>

namespace hmi {
namespace param {

// One yes-or-no question about the ancestors of many nodes in a row, each
// ancestor asked once: the members of a pass over the pending set share
// their ancestors (a trigger's leaf, a reading's point, a point's layer),
// and every answer walks towards the root. The question is decided at the
// first ancestor that decides it, else by its parent's answer; the answers
// of the ancestors walked on the way are kept. Direct-mapped: an ancestor
// whose slot another one took is asked again. Live for one pass only, while
// the tree does not change.
class ParentAnswerCache
{
public:
    enum Decision {
        Yes,
        No,
        AskParent
    };

    // The answer for the node's parent: decide(ancestor) from the parent
    // upwards, Yes or No at the first ancestor that decides; the root's
    // parent answers `beyondRoot`.
    template <typename Decide>
    bool answer(const Param *node, bool beyondRoot, Decide &&decide)
    {
        const Param *walked[kMaxKept];
        int walkedCount = 0;
        bool result = beyondRoot;
        for (const Param *at = node->privateData()->parent; at; at = at->privateData()->parent) {
            const Entry &entry = m_entries[slotOf(at)];
            if (entry.node == at) {
                result = entry.answer;
                break;
            }
            const Decision decision = decide(at);
            if (decision != AskParent) {
                result = decision == Yes;
                if (walkedCount < kMaxKept)
                    walked[walkedCount++] = at;
                break;
            }
            if (walkedCount < kMaxKept)
                walked[walkedCount++] = at;
        }
        // Every ancestor walked shares the answer of the one that decided.
        for (int i = 0; i < walkedCount; ++i) {
            Entry &entry = m_entries[slotOf(walked[i])];
            entry.node = walked[i];
            entry.answer = result;
        }
        return result;
    }

private:
    static constexpr int kSlotBits = 9;
    // Deeper walks keep the answers of their first ancestors only.
    static constexpr int kMaxKept = 32;

    struct Entry
    {
        const Param *node = nullptr;
        bool answer = false;
    };

    static size_t slotOf(const Param *node)
    {
        // Fibonacci hashing of the address without its alignment bits.
        const quint64 key = quint64(reinterpret_cast<quintptr>(node)) >> 4;
        return size_t((key * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - kSlotBits));
    }

    std::array<Entry, size_t(1) << kSlotBits> m_entries{};
};

} // namespace param
} // namespace hmi
