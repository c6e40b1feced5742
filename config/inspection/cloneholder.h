#pragma once

#include <memory>

// A holder of one owned polymorphic object that copies by cloning: the
// scan structures keep their exchangeable parts in it. T offers a virtual
// `T *clone() const`.
template <typename T>
class CloneHolder
{
public:
    CloneHolder() = default;
    explicit CloneHolder(T *object)
        : m_object(object)
    {
    }

    T *get() const { return m_object.get(); }
    bool isEmpty() const { return !m_object; }

    // The target takes a clone of the source's object and deletes its own;
    // an empty source leaves the target as it is.
    friend CloneHolder &assignClone(CloneHolder &target, const CloneHolder &source)
    {
        if (source.m_object)
            target.m_object.reset(source.m_object->clone());
        return target;
    }

    // The target is emptied first, then takes a clone of the source's object.
    friend CloneHolder &assignCloneToEmpty(CloneHolder &target, const CloneHolder &source)
    {
        target.m_object.reset();
        return assignClone(target, source);
    }

    // The held object, which the caller owns from now on; the holder is empty.
    friend T *takePointer(CloneHolder &holder) { return holder.m_object.release(); }

private:
    std::unique_ptr<T> m_object;
};
