#pragma once

#include "config/inspection/cloneholder.h" // held by value
#include "param/core/typepath.h"           // the type name and type path
#include "param/values/groupnode.h"        // base class

// The holder level of one exchangeable object of a scan structure, owned
// and copied by cloning. A derived class computes the object; until then
// a computation keeps the object held, since the assignment from an empty
// holder leaves its target as it is.
template <typename T>
class GroupNodeTypeB : public hmi::param::GroupNode
{
    HMI_PARAM_TYPE(GroupNodeTypeB, hmi::param::GroupNode)

public:
    using hmi::param::GroupNode::GroupNode;

    // Brought up to date first; null while no object is held. The holder
    // keeps ownership.
    T *object()
    {
        updateIfNeeded();
        return m_value.get();
    }

protected:
    bool compute() override
    {
        assignClone(m_value, CloneHolder<T>());
        return true;
    }

    CloneHolder<T> m_value;
};
