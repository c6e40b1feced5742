#pragma once

#include "param/core/paramref.h"           // base class
#include "param/core/paramtypeexception.h" // a target of another class
#include "param/core/typepath.h"

namespace hmi {
namespace param {

// A reference that designates only instances of T (or of classes derived
// from it) and hands its target out as a T. Subclasses refuse further
// targets of the right class through acceptTarget; the validation and the
// offered candidates follow the same test. Base is the reference class it
// narrows (a tagged reference, say).
template <typename T, typename Base = ParamRef>
class TypedParamRef : public Base
{
    HMI_PARAM_TYPE(TypedParamRef, Base)

public:
    using Base::Base;

    // Nothing changes for null, a node of another class or one that
    // acceptTarget refuses.
    bool setTarget(Param *node) override
    {
        T *typed = dynamic_cast<T *>(node);
        if (!typed || !acceptTarget(typed))
            return false;
        return Base::setTarget(node);
    }

    virtual bool acceptTarget(T *) const { return true; }

    bool acceptsTarget(Param *node) const override
    {
        T *typed = dynamic_cast<T *>(node);
        return typed && Base::acceptsTarget(node) && acceptTarget(typed);
    }

    // The base's ParamException when the name does not resolve;
    // ParamTypeException<T> when it names a node of another class (read by
    // name from a document, say). Never null. The caller holds the lock.
    T *target() const
    {
        Param *found = Base::target();
        if (T *typed = dynamic_cast<T *>(found))
            return typed;
        throw ParamTypeException<T>(const_cast<TypedParamRef *>(this), this->targetName(), found);
    }
};

} // namespace param
} // namespace hmi
