#pragma once

#include "param/core/param.h" // node() reads the guarded pointer

#include <QList>    // member
#include <QObject>  // base class
#include <QPointer> // member

namespace hmi {
namespace param {

class ParamTreeModel;

// The item behind every index of ParamTreeModel: one node of the tree, and
// the items of its children once they were asked for. Child items are owned
// as QObject children and kept in the node's child order as of their
// creation. An item outlives its node: the node pointer then reads null
// until the parent item is refreshed or the model's root changes.
class ParamTreeItem : public QObject
{
    Q_OBJECT

public:
    ParamTreeItem(Param *node, ParamTreeModel *model, QObject *parent);
    ~ParamTreeItem() override;

    // Null once the node is destroyed.
    Param *node() const { return m_ptrNode.data(); }
    ParamTreeModel *model() const { return m_ptrModel; }
    // Null for the model's root item.
    ParamTreeItem *parentItem() const;
    const QList<ParamTreeItem *> &childItems() const { return m_childItems; }
    // The position among the parent item's children; -1 for the root item.
    int row() const;

    bool isPopulated() const { return m_populated; }
    // Set before the child items are created, so that what is asked of the
    // item while its rows are being announced finds nothing left to fetch.
    void markPopulated() { m_populated = true; }
    // Child items for the nodes, inserted at the position (caller holds the lock).
    void insertChildItems(int position, const QList<Param *> &nodes);
    void removeChildItems(int position, int count);

private slots:
    void slotNodeChanged();

private:
    QPointer<Param> m_ptrNode;
    ParamTreeModel *const m_ptrModel;
    bool m_populated;
    QList<ParamTreeItem *> m_childItems;
};

} // namespace param
} // namespace hmi
