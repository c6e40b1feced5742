#pragma once

#include <QAbstractItemModel> // base class

class QMimeData;

namespace hmi {
namespace param {

class Param;
class ParamTreeColumn;
class ParamTreeItem;
class ParamTreeModelPrivate;

// A subtree of the parameter tree for Qt's item views. Rows are nodes,
// created one level at a time when a view expands a node; columns are
// ParamTreeColumn objects. The model follows the tree: a node that reports a
// change has its row repainted and its rows brought in line with its
// children. Every read of the tree takes the global parameter lock; edits
// are made under it, so that they form a transaction of their own unless
// the caller holds the lock. Lives in the user-interface thread.
class ParamTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // A null root node stands for the tree's root.
    explicit ParamTreeModel(Param *rootNode = nullptr, QObject *parent = nullptr, const QString &name = QString());
    ~ParamTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    // Rows not created yet count 0; hasChildren and canFetchMore tell that
    // there are some to fetch.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The dragged nodes, each once: their XML in the full mode under
    // xmlMimeType(), "path=display text" lines as plain text, and their paths
    // under pathsMimeType() and as a ParamPathPayload, which the measurement
    // table takes. Null when no index has a node.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    static QString xmlMimeType();
    static QString pathsMimeType();
    // The node paths of drag data made by mimeData; empty when it has none.
    static QStringList nodePaths(const QMimeData *data);

    Param *rootNode() const;
    // The root item's node for the invalid index.
    Param *nodeForIndex(const QModelIndex &index) const;
    ParamTreeItem *itemForIndex(const QModelIndex &index) const;
    // Invalid for a null item and for the root item.
    QModelIndex indexForItem(ParamTreeItem *item, int column = 0) const;
    // Replaces the whole item tree; null stands for the tree's root.
    void setRootNode(Param *node);

    // An integer the owner keeps with the model; a change repaints all rows.
    int mode() const;
    void setMode(int mode);

    // The index of the node at the path below the model's root: parts are
    // child names, "#n" (the child at row n), "@" (the first child whose name
    // ends with "Sel", else the same node) or "." (the same node). ok is false
    // when a part names nothing; the index is then that of the last node
    // reached. Creates the rows on the way.
    QModelIndex indexFromPath(const QString &path, bool *ok = nullptr, int column = 0);

    const QList<ParamTreeColumn *> &columns() const;
    // The model takes ownership of the columns.
    void setColumns(const QList<ParamTreeColumn *> &columns);
    // Position -1 appends.
    void insertColumns(const QList<ParamTreeColumn *> &columns, int position = -1);
    void insertColumn(ParamTreeColumn *column, int position = -1);
    using QAbstractItemModel::insertColumn;
    using QAbstractItemModel::insertColumns;
    void removeAllColumns();
    // One property column per name, headed by the name.
    void setPropertyColumns(const QList<QByteArray> &names);

    // Repaints the item's row and brings its rows in line with its node's
    // children; items call it when their node reports a change.
    void refreshItem(ParamTreeItem *item);

public slots:
    // Ignores texts with a blank and paths that name no node.
    void setRootPath(const QString &path);
    void refreshAll();

signals:
    void rootChanged(const QString &path);

private:
    void populate(ParamTreeItem *item);
    void syncChildItems(ParamTreeItem *item, const QModelIndex &parent);
    void announceDataChanged(ParamTreeItem *item);

    ParamTreeModelPrivate *d;
    Q_DISABLE_COPY(ParamTreeModel)
};

} // namespace param
} // namespace hmi
