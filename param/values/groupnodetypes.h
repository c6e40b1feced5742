#pragma once

// The group-node types: intermediate classes of the computed members of the
// part section, the extended scan configuration, the TFM settings and the FMC
// scan structure, and of the catalogue classes that describe those members.
// Each is one row: a class that adds its own type name and type path to
// GroupNode; the classes derived from it choose the inputs and compute.
// GroupNodeTypeS2 keeps the type path of the computed node, GroupNodeTypeU
// holds two arrays and GroupNodeTypeL two ray-path work records for its
// derived class.

#include "param/core/typepath.h"           // the type name and type path
#include "param/values/groupnode.h"        // base class
#include "param/values/raypathworkspace.h" // held by value

#include <QVector>

#define HMI_PARAM_GROUP_NODE_TYPE(Name)                                                                                \
    class Name : public GroupNode                                                                                      \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, GroupNode)                                                                                \
                                                                                                                       \
    public:                                                                                                            \
        using GroupNode::GroupNode;                                                                                    \
    };

namespace hmi {
namespace param {

HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeA)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeK)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeM)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeO)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeP)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeQ)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeR)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeS)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeT)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeSigma)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTau)

class GroupNodeTypeS2 : public GroupNode
{
public:
    using GroupNode::GroupNode;
};

class GroupNodeTypeU : public GroupNode
{
    HMI_PARAM_TYPE(GroupNodeTypeU, GroupNode)

public:
    using GroupNode::GroupNode;

protected:
    // Both empty when the node is made; filled by the derived class.
    QVector<qint32> m_items;
    QVector<qint32> m_secondItems;
};

// Two ray-path work records that its derived class fills.
class GroupNodeTypeL : public GroupNode
{
    HMI_PARAM_TYPE(GroupNodeTypeL, GroupNode)

public:
    using GroupNode::GroupNode;

protected:
    RayPathWorkspace m_firstWorkspace;
    RayPathWorkspace m_secondWorkspace;
};

} // namespace param
} // namespace hmi

#undef HMI_PARAM_GROUP_NODE_TYPE
