#pragma once

#include "param/values/computedleaf.h"  // base template
#include "param/values/leafcompanion.h" // the companion it may own

namespace hmi {
namespace param {

// A computed leaf over the value leaf X that, built linked, owns a companion
// of its own kind as traits: a child named after it that presents its value
// to editors (through Conversion) and passes their edits back. Built
// unlinked its traits are itself. It keeps the type name and type path of
// ComputedLeaf<X>: being linkable is a way of building it, not a class level.
template <typename X, typename Conversion = SameValueConversion>
class LinkableComputedLeaf : public ComputedLeaf<X>
{
public:
    using Companion = LeafCompanion<ComputedLeaf<X>, Conversion>;

    LinkableComputedLeaf(Param *parent, const QString &name, bool linked = false)
        : ComputedLeaf<X>(parent, name)
    {
        if (!linked)
            return;
        ParamLocker locker;
        this->setTraits(new Companion(this));
        // The companion goes before the trigger, as members are stored in order.
        this->moveChildToEnd(this->trigger());
    }
    // An initial value has no meaning for a computed leaf; a number given
    // where the linked flag belongs is a mistake, not a flag.
    template <typename T>
    LinkableComputedLeaf(Param *, const QString &, T) = delete;

    // Null when built unlinked.
    Companion *companion() const
    {
        Leaf *traits = Leaf::traits();
        return traits == this ? nullptr : static_cast<Companion *>(traits);
    }
};

} // namespace param
} // namespace hmi
