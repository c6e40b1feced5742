#include "param/model/paramtreevaluecolumn.h"

#include "param/core/param.h"

#include <QCoreApplication>
#include <QVariant>

namespace hmi {
namespace param {

QVariant ParamTreeValueColumn::header() const
{
    static const QString text = QCoreApplication::translate("hmi::param::ParamTreeValueColumn", "Value");
    return text;
}

QVariant ParamTreeValueColumn::data(Param *node, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return node->variantValue();
    return ParamTreeColumn::data(node, role);
}

bool ParamTreeValueColumn::setData(Param *node, const QVariant &value, int role)
{
    return role == Qt::EditRole && node->setValueFromVariant(value);
}

Qt::ItemFlags ParamTreeValueColumn::flags(Param *node) const
{
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    // A node held by another transaction is never offered for editing, not
    // even one whose tag or flags ask for an editor.
    if (node->isEditable() && (node->variantValue().isValid() || hasTagBit(node) || hasOwnEditor(node)))
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace param
} // namespace hmi
