#pragma once

#include "param/core/param.h"    // base class
#include "param/core/typepath.h" // the type name and type path

#include <array>

namespace hmi {
namespace param {

// A node whose value is a set of 4096 flags (flag i is bit i % 32 of word
// i / 32), with the set of the last commit beside it: a rejected
// transaction restores that set. Reads and writes take the lock; a writer
// compares before it stores and is refused while another transaction holds
// the node.
class FlagSetNode : public Param
{
    HMI_PARAM_TYPE(FlagSetNode, Param)

public:
    static constexpr int flagCount = 4096;
    using Words = std::array<quint32, flagCount / 32>;

    FlagSetNode(Param *parent, const QString &name);

    // False for an index outside the set.
    bool flag(int index) const;
    bool anyFlagSet() const;
    // True when the flag changed; false for an index outside the set.
    bool setFlag(int index, bool on);
    // True when any flag changed.
    bool setAllFlags(bool on);
    // The whole set, word by word; and its replacement, true when it differed.
    Words flags() const;
    bool setFlags(const Words &flags);

    void commit() override;
    void reject() override;

private:
    bool store(const Words &flags);

    Words m_flags{};
    Words m_committedFlags{};
};

} // namespace param
} // namespace hmi
