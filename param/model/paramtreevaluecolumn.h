#pragma once

#include "param/model/paramtreecolumn.h" // base class

namespace hmi {
namespace param {

// The column of a node's value: shows it as a variant and edits it through
// the node's set-from-variant operation.
class ParamTreeValueColumn : public ParamTreeColumn
{
public:
    QVariant header() const override;
    QVariant data(Param *node, int role) const override;
    bool setData(Param *node, const QVariant &value, int role) override;
    Qt::ItemFlags flags(Param *node) const override;
};

} // namespace param
} // namespace hmi
