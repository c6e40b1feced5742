#pragma once

#include "param/model/paramtreecolumn.h" // base class

namespace hmi {
namespace gui {

// The label column of the parameter editors: a group row shows its caption,
// a value leaf its label, any other node its display name. Read-only.
class ParamLabelColumn : public hmi::param::ParamTreeColumn
{
public:
    QVariant header() const override;
    QVariant data(hmi::param::Param *node, int role) const override;
    Qt::ItemFlags flags(hmi::param::Param *node) const override;
};

} // namespace gui
} // namespace hmi
