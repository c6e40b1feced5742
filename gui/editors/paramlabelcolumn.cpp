#include "gui/editors/paramlabelcolumn.h"

#include "gui/menudefinition/menugroupentry.h"

#include "param/core/leaf.h"

#include <QCoreApplication>
#include <QVariant>

namespace hmi {
namespace gui {

QVariant ParamLabelColumn::header() const
{
    return QCoreApplication::translate("hmi::gui::ParamLabelColumn", "Parameter");
}

QVariant ParamLabelColumn::data(hmi::param::Param *node, int role) const
{
    if (role != Qt::DisplayRole)
        return ParamTreeColumn::data(node, role);
    if (auto *group = dynamic_cast<MenuGroupEntry *>(node))
        return QCoreApplication::translate("MenuGroups", group->caption().toUtf8().constData());
    if (hmi::param::Leaf *leaf = valueLeaf(node))
        return leaf->labelText();
    return node->displayName();
}

Qt::ItemFlags ParamLabelColumn::flags(hmi::param::Param *) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

} // namespace gui
} // namespace hmi
