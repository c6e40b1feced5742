#pragma once

#include "param/values/computedchildleaf.h" // base class

namespace hmi {
namespace param {

// A member of a list element that holds the element's index in the list, -1
// when the element is not in one. It watches the list (its parent's parent),
// so every change of the list's structure makes it compute the index anew.
class GrandparentWatcher : public ComputedChildLeaf
{
    HMI_PARAM_TYPE(GrandparentWatcher, ComputedChildLeaf)

public:
    // The element should be in its list already; an element that is not is
    // logged and its leaf stays unwatched.
    GrandparentWatcher(Param *parent, const QString &name);

    // The index as a signed number: -1 when it cannot be found.
    int index() const { return int(value()); }

    // Computes the index; false (and -1) when the element is in no list.
    bool updateIndex();

protected:
    bool recompute() override { return updateIndex(); }
};

} // namespace param
} // namespace hmi
