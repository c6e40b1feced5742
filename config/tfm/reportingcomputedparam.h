#pragma once

#include "param/values/groupnode.h" // base class

// A computed node whose failure is a state it reports, not a refusal of the
// transaction that changed its inputs: the node stays dirty with its error
// text, keeps its last data, and computes again on the next read. A scan's
// reconstruction inputs cannot be computed while its probes or its element
// ranges are being changed, or outside a configuration, and the scan must
// stay editable all the same. A refused transaction leaves it dirty, as it
// does every group node: it may have computed from the inputs that the
// refusal restores.
class ReportingComputedParam : public hmi::param::GroupNode
{
public:
    using GroupNode::GroupNode;

    // Computes when dirty and answers true; the message is left alone.
    bool isValid(QString *message = nullptr) override;

    // Brought up to date first: whether the data are those of the inputs.
    bool refresh();
};
