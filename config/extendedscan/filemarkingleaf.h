#pragma once

#include "param/core/paramlocker.h"
#include "param/core/typepath.h"
#include "param/values/owningfile.h"

#include <type_traits>
#include <utility>

// A leaf of the extended scan whose edits mark the open file that holds it
// modified once they are stored: a write refused while another transaction
// holds the node marks nothing. A leaf outside any file just stores: the
// extended scan is also built in files that are not open yet.
template <typename Base>
class FileMarkingLeaf : public Base
{
    HMI_PARAM_TYPE(FileMarkingLeaf, Base)

public:
    using Value = std::decay_t<decltype(std::declval<const Base &>().value())>;

    using Base::Base;

    bool setValue(const Value &value) override
    {
        hmi::param::ParamLocker locker;
        if (this->isSameValue(this->value(), value) || !Base::setValue(value))
            return false;
        hmi::param::markOwningFileModified(this);
        return true;
    }

protected:
    // The store of a value the leaf works out itself (its first value, say),
    // which marks nothing.
    bool storeWithoutMarking(const Value &value) { return Base::setValue(value); }
};
