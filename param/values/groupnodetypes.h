#pragma once

// The group-node types: intermediate classes of the computed members of the
// part section, the extended scan configuration, the TFM settings and the FMC
// scan structure, and of the catalogue classes that describe those members.
// Each is one row: a class that adds its own type name and type path to
// GroupNode; the classes derived from it choose the inputs and compute.
// GroupNodeTypeS2 keeps the type path of the computed node, GroupNodeTypeU
// holds two arrays and GroupNodeTypeL two ray-path work records for its
// derived class.
// The holder levels are declared with the macro of groupnodeholder.h.

#include "param/core/typepath.h"           // the type name and type path
#include "param/values/groupnode.h"        // base class
#include "param/values/groupnodeholder.h"  // the holder levels
#include "param/values/raypathworkspace.h" // held by value
#include "support/pointtypes.h"            // held by value

#include <QHash>
#include <QMatrix4x4>
#include <QString>
#include <QVariant>
#include <QVector>

#include <vector>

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

using VariantHash = QHash<QString, QVariant>;

// The two doubles of a computed pair.
struct DoublePair
{
    double first = 0.0;
    double second = 0.0;
};

HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeA)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeTypeO)
HMI_PARAM_GROUP_NODE_TYPE(GroupNodeSigma)

// The points of a computed outline.
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeK, QVector<Point2D>)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeP, qint32)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeQ, quint64)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeR, quint64)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeS, quint64)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTypeT, quint64)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTau, std::vector<qint32>)
// A matrix resets to the identity, with its own flags saying so.
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTransform, QMatrix4x4)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeVariantHash, VariantHash)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeTextVector, QVector<QString>)
HMI_PARAM_GROUP_NODE_HOLDER(GroupNodeDoublePair, DoublePair)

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
    // Until a derived class fills them, both arrays are emptied.
    bool compute() override
    {
        m_items = QVector<qint32>();
        m_secondItems = QVector<qint32>();
        return true;
    }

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
    // Until a derived class fills them, both records are emptied.
    bool compute() override
    {
        m_firstWorkspace = RayPathWorkspace();
        m_secondWorkspace = RayPathWorkspace();
        return true;
    }

    RayPathWorkspace m_firstWorkspace;
    RayPathWorkspace m_secondWorkspace;
};

} // namespace param
} // namespace hmi

#undef HMI_PARAM_GROUP_NODE_TYPE
