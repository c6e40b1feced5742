#pragma once

#include "param/core/paramlocker.h" // the setter holds the lock
#include "param/core/typepath.h"

#include "support/fuzzycompare.h" // doubles compare within the tolerance

#include <type_traits>
#include <utility>

namespace hmi {
namespace param {

class Param;

// Non-template parts of FileBoundLeaf.
namespace fileboundleaf {

// The tolerance within which two doubles of a file-bound leaf are one.
constexpr double kTolerance = 1e-9;

// Marks the file of an edited leaf; an edit outside any open file is logged
// as an error naming the leaf, and nothing else happens.
void markFileOfEdit(const Param &leaf);
// Marks the file of a leaf given its first value, when there is one.
void markFileOfInitialValue(const Param &leaf);

template <typename V>
bool sameValue(const V &a, const V &b)
{
    if constexpr (std::is_floating_point<V>::value)
        return fuzzyEqual(a, b, kTolerance);
    else
        return a == b;
}

} // namespace fileboundleaf

// A leaf whose edits the user must save: a write of another value marks the
// file that holds the leaf modified, before the leaf's own store, which
// refuses the write while another transaction holds the node (the file is
// marked all the same). Value, limits, texts and XML are the base leaf's.
template <typename Base>
class FileBoundLeaf : public Base
{
    HMI_PARAM_TYPE(FileBoundLeaf, Base)

public:
    using Value = std::decay_t<decltype(std::declval<const Base &>().value())>;

    using Base::Base;

    bool setValue(const Value &value) override
    {
        ParamLocker locker;
        if (fileboundleaf::sameValue(this->value(), value))
            return false;
        fileboundleaf::markFileOfEdit(*this);
        return Base::setValue(value);
    }

    // The value a structure gives the leaf as it builds it: stored as a
    // change, and the file marked when the leaf already lies in a
    // registered one.
    bool setInitialValue(const Value &value)
    {
        ParamLocker locker;
        if (fileboundleaf::sameValue(this->value(), value))
            return false;
        fileboundleaf::markFileOfInitialValue(*this);
        return Base::setValue(value);
    }
};

} // namespace param
} // namespace hmi
