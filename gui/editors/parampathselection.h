#pragma once

#include <QAbstractProxyModel> // base class
#include <QScopedPointer>

namespace hmi {
namespace gui {

class ParamPathSelectionPrivate;
struct PathNode;

// The rows of a parameter editor: one row per listed parameter path, in list
// order, over the item model of the parameter tree (hmi::param::ParamTreeModel;
// any other source counts as none). A line "alpha" lists a top-level row, a
// line ">beta" a row under the last top-level one. A path that does not
// resolve, a row the source reports hidden and a group whose children are all
// hidden are left out, and come back in their place as soon as that changes.
// Edits go to the source. User-interface thread only.
class ParamPathSelection : public QAbstractProxyModel
{
    Q_OBJECT

public:
    ParamPathSelection(QObject *parent, const QString &objectName, QAbstractItemModel *source);
    ~ParamPathSelection() override;

    // The rows are mapped again over the new source.
    void setSourceModel(QAbstractItemModel *source) override;
    // Top-level rows at the end of the list. Before the first list is
    // applied, the model shows no rows at all.
    void appendPaths(const QStringList &paths);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    // Rows hang under column 0 only.
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    // A group row's help text lists the rows under it; every other answer is
    // the source's.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

public slots:
    // Replaces the whole list; a '>' line before the first top-level line is
    // ignored. Paths are taken as they stand.
    void applyPaths(const QStringList &lines);
    // The text split into lines at line ends and ';', empty parts dropped.
    void applyPathText(const QString &text);

signals:
    // After each change of the list: the root's text, then one line per
    // entry in list order, each after one '|' per level.
    void outlineChanged(const QString &outline);

private:
    void sourceModelDestroyed();
    void refreshMapping();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    void clearMapping();
    void forgetMapping();
    void mapEntry(PathNode *entry);
    void mapEntries(const QList<PathNode *> &entries);
    void recordEntry(PathNode *entry);
    void updateEntryVisibility(PathNode *entry, bool force);
    bool blocksShowing(const PathNode *entry) const;
    bool isShownAsParent(const PathNode *entry) const;
    QModelIndex indexOfEntry(PathNode *entry, int column) const;
    PathNode *entryOf(const QModelIndex &index) const;
    QVariant groupSummary(const QModelIndex &index) const;
    void announceOutline();

    QScopedPointer<ParamPathSelectionPrivate> d;
    Q_DISABLE_COPY(ParamPathSelection)
};

} // namespace gui
} // namespace hmi
