#pragma once

#include "param/core/param.h"    // the change marks and stamps of the leaf
#include "param/core/paramsys.h" // a real restore takes a stamp

#include <functional>

namespace hmi {
namespace param {

// The commit and reject of a value leaf that keeps its value beside the
// value of its last commit. Commit keeps the value and delivers the change
// signals; reject restores the committed value silently, and only a real
// restore takes a stamp. The caller holds the lock.
namespace leafcommit {

template <typename T>
void commit(Param &leaf, const T &value, T &saved)
{
    saved = value;
    leaf.deliverChangeSignals();
}

// `same` tells a restore that changes nothing (reals within a tolerance).
template <typename T, typename Same = std::equal_to<T>>
void reject(Param &leaf, T &value, const T &saved, Same same = Same())
{
    if (leaf.isChanged() && !same(saved, value)) {
        value = saved;
        leaf.setStamp(ParamSys::nextStamp());
    }
    leaf.clearChanged();
}

} // namespace leafcommit
} // namespace param
} // namespace hmi
