#include "param/model/paramtreeitem.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/model/paramtreemodel.h"

namespace hmi {
namespace param {

namespace {

const QString &noNodeName()
{
    static const QString name = QStringLiteral("noNode");
    return name;
}

} // namespace

ParamTreeItem::ParamTreeItem(Param *node, ParamTreeModel *model, QObject *parent)
    : QObject(parent)
    , m_ptrNode(node)
    , m_ptrModel(model)
    , m_populated(false)
{
    if (!node) {
        setObjectName(noNodeName());
        return;
    }
    setObjectName(node->objectName());
    node->connectAffected(this, SLOT(slotNodeChanged()));
    // A rename changes neither the node's value nor its children: the row
    // only needs the new name.
    connect(node, &QObject::objectNameChanged, this, &ParamTreeItem::slotNodeChanged);
}

ParamTreeItem::~ParamTreeItem() = default;

ParamTreeItem *ParamTreeItem::parentItem() const
{
    return qobject_cast<ParamTreeItem *>(parent());
}

int ParamTreeItem::row() const
{
    const ParamTreeItem *parent = parentItem();
    return parent ? parent->m_childItems.indexOf(const_cast<ParamTreeItem *>(this)) : -1;
}

void ParamTreeItem::insertChildItems(int position, const QList<Param *> &nodes)
{
    for (int i = 0; i < nodes.size(); ++i)
        m_childItems.insert(position + i, new ParamTreeItem(nodes.at(i), m_ptrModel, this));
}

void ParamTreeItem::removeChildItems(int position, int count)
{
    const QList<ParamTreeItem *> removed = m_childItems.mid(position, count);
    m_childItems.erase(m_childItems.begin() + position, m_childItems.begin() + position + count);
    qDeleteAll(removed);
}

void ParamTreeItem::slotNodeChanged()
{
    {
        ParamLocker locker;
        if (Param *param = node())
            setObjectName(param->objectName());
    }
    m_ptrModel->refreshItem(this);
}

} // namespace param
} // namespace hmi
