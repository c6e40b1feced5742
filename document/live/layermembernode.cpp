#include "document/live/layermembernode.h"

#include "param/core/paramlocker.h"

LayerMemberNode::LayerMemberNode(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_scan = new PositionLeaf(this, QStringLiteral("rawScanPosition"), 0.0);
    m_index = new PositionLeaf(this, QStringLiteral("rawIndexPosition"), 0.0);
}

LayerMemberNode::~LayerMemberNode() = default;

void PairNode::setValues(LayerMemberNode *node, double scan, double index)
{
    hmi::param::ParamLocker locker;
    node->rawScanPosition()->setValue(scan);
    node->rawIndexPosition()->setValue(index);
}
