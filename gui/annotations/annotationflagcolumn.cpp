/*
 * Presents boolean leaves of a parameter tree in one of two ways, fixed at construction: as a
 * check box or as the leaf's description text. Cell content, edits and the checkable flag depend
 * on a cast of the row's node to a flag; other nodes get no check box or description, and
 * setData() refuses them.
 */
#include "gui/annotations/annotationflagcolumn.h"

#include "param/values/boolvalueleaf.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// Null for a null node as well as for one of another type, so callers test the result before using
// it.
hmi::param::BoolValueLeaf *flagOf(hmi::param::Param *node)
{
    return dynamic_cast<hmi::param::BoolValueLeaf *>(node);
}

} // namespace

AnnotationFlagColumn::AnnotationFlagColumn(Content content)
    : m_content(content)
{
}

QVariant AnnotationFlagColumn::header() const
{
    return m_content == Switch ? QCoreApplication::translate("AnnotationFlagColumn", "Shown")
                               : QCoreApplication::translate("AnnotationFlagColumn", "Description");
}

QVariant AnnotationFlagColumn::data(hmi::param::Param *node, int role) const
{
    const hmi::param::BoolValueLeaf *flag = flagOf(node);
    if (m_content == Description) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return flag ? QVariant(flag->descriptionText()) : QVariant();
        return ParamTreeColumn::data(node, role);
    }
    if (role == Qt::CheckStateRole)
        return flag ? QVariant(int(flag->value() ? Qt::Checked : Qt::Unchecked)) : QVariant();
    // Answered here, not by the base, so that no text stands beside the check box.
    if (role == Qt::DisplayRole)
        return QVariant();
    return ParamTreeColumn::data(node, role);
}

bool AnnotationFlagColumn::setData(hmi::param::Param *node, const QVariant &value, int role)
{
    hmi::param::BoolValueLeaf *flag = flagOf(node);
    if (m_content != Switch || !flag || role != Qt::CheckStateRole)
        return false;
    // Only Qt::Checked (2) stores true; Qt::Unchecked (0) and Qt::PartiallyChecked (1) both store
    // false.
    flag->setValue(value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags AnnotationFlagColumn::flags(hmi::param::Param *node) const
{
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The flag test comes before isEditable(), so a null node is never dereferenced.
    if (m_content == Switch && flagOf(node) && node->isEditable())
        result |= Qt::ItemIsUserCheckable;
    return result;
}
