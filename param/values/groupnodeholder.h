#pragma once

// The holder level of a computed value: a group node that keeps one value
// of its type, brought up to date by `value()`. Until a derived class
// computes it, every computation resets it to the type's default, so a
// reader of a holder nobody computes always sees that default; containers
// reset to their shared empty instance, so a copy a reader still holds
// stays intact. The macro stays defined: a holder is declared in the folder
// that owns its value type, beside that type.

#include "param/core/typepath.h"    // the type name and type path
#include "param/values/groupnode.h" // base class

#define HMI_PARAM_GROUP_NODE_HOLDER(Name, Value)                                                                       \
    class Name : public ::hmi::param::GroupNode                                                                        \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, ::hmi::param::GroupNode)                                                                  \
                                                                                                                       \
    public:                                                                                                            \
        using ::hmi::param::GroupNode::GroupNode;                                                                      \
        using ValueType = Value;                                                                                       \
                                                                                                                       \
        /* Brought up to date first. */                                                                                \
        ValueType value()                                                                                              \
        {                                                                                                              \
            updateIfNeeded();                                                                                          \
            return m_value;                                                                                            \
        }                                                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        bool compute() override                                                                                        \
        {                                                                                                              \
            m_value = ValueType();                                                                                     \
            return true;                                                                                               \
        }                                                                                                              \
                                                                                                                       \
        ValueType m_value = ValueType();                                                                               \
    };
