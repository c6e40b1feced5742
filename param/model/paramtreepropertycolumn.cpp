#include "param/model/paramtreepropertycolumn.h"

#include "param/core/param.h"

#include <QMetaProperty>
#include <QVariant>

namespace hmi {
namespace param {

namespace {

// The node's declared property of that name; invalid when its class has none.
QMetaProperty declaredProperty(const Param *node, const QByteArray &name)
{
    const QMetaObject *meta = node->metaObject();
    return meta->property(meta->indexOfProperty(name.constData()));
}

} // namespace

ParamTreePropertyColumn::ParamTreePropertyColumn(const QByteArray &propertyName, const QString &header)
    : m_propertyName(propertyName)
    , m_header(header.isNull() ? QString::fromLatin1(propertyName.constData()) : header)
{
}

QVariant ParamTreePropertyColumn::header() const
{
    return m_header;
}

QVariant ParamTreePropertyColumn::data(Param *node, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return node->property(m_propertyName.constData());
    return ParamTreeColumn::data(node, role);
}

bool ParamTreePropertyColumn::setData(Param *node, const QVariant &value, int role)
{
    // Writing a name the class does not declare would add a dynamic property
    // to the node instead.
    if (role != Qt::EditRole || !declaredProperty(node, m_propertyName).isValid())
        return false;
    return node->setProperty(m_propertyName.constData(), value);
}

Qt::ItemFlags ParamTreePropertyColumn::flags(Param *node) const
{
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    const QMetaProperty property = declaredProperty(node, m_propertyName);
    if (!property.isValid())
        return result;
    result |= Qt::ItemIsEnabled;
    if (node->isEditable() && property.isWritable() && node->kind() == Param::ValueKind)
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace param
} // namespace hmi
