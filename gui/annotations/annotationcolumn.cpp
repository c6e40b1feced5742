/*
 * Supplies what the annotation table's columns have in common, drawn from the preference switch
 * behind each column. Derived columns answer their own roles and pass the rest to data here.
 */
#include "gui/annotations/annotationcolumn.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"

AnnotationColumn::AnnotationColumn(hmi::param::Param *flag)
    : m_flag(flag)
{
}

QVariant AnnotationColumn::header() const
{
    hmi::param::ParamLocker locker;
    return m_flag ? QVariant(m_flag->displayName()) : QVariant();
}

// The node is ignored, so a derived column may forward any role, even for a node that is no layer.
QVariant AnnotationColumn::data(hmi::param::Param *, int role) const
{
    switch (role) {
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        return m_flag ? m_flag->descriptionText() : QString();
    case Qt::TextAlignmentRole:
        // The flags go out as a plain int, the form in which Qt's item views read an alignment.
        return int(cellAlignment);
    case Qt::UserRole:
        return userValue();
    default:
        return QVariant();
    }
}

Qt::ItemFlags AnnotationColumn::flags(hmi::param::Param *) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant AnnotationColumn::userValue() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = m_flag ? m_flag->parentParam() : nullptr;
    return group ? QVariant(group->displayName()) : QVariant();
}
