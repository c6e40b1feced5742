#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"
#include "param/values/realvalueleaves.h"

// The probe position on the two encoder axes at which the data shown is
// taken: the raw scan-axis and index-axis positions.
class LayerMemberNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(LayerMemberNode, hmi::param::Param)

public:
    using PositionLeaf = hmi::param::ValueLeaf<hmi::param::RealKindN>;

    LayerMemberNode(hmi::param::Param *parent, const QString &name);
    ~LayerMemberNode() override;

    PositionLeaf *rawScanPosition() const { return m_scan; }
    PositionLeaf *rawIndexPosition() const { return m_index; }

private:
    PositionLeaf *m_scan;
    PositionLeaf *m_index;
};

namespace PairNode {
// Under the lock sets the scan position, then the index position: both in
// one transaction.
void setValues(LayerMemberNode *node, double scan, double index);
} // namespace PairNode
