#include "param/model/paramtreemodel.h"

#include "param/core/leaf.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/model/parampathpayload.h"
#include "param/model/paramtreecolumn.h"
#include "param/model/paramtreeitem.h"
#include "param/model/paramtreepropertycolumn.h"
#include "param/model/paramtreerole.h"
#include "param/model/paramtreevaluecolumn.h"

#include "support/logging.h"

#include <QDataStream>
#include <QMimeData>

#include <exception>

namespace hmi {
namespace param {

class ParamTreeModelPrivate
{
public:
    ParamTreeItem *rootItem;
    QList<ParamTreeColumn *> columns;
    int mode;
};

namespace {

// A change of the display units changes the text of every value.
const QString &unitSystemPath()
{
    static const QString path = QStringLiteral("/prefs/unitSystem");
    return path;
}

// What rootChanged tells when the model went back to the tree's root.
const QString &treeRootText()
{
    static const QString text = QStringLiteral("/");
    return text;
}

// Identities of nodes in this process, meaningless to whoever takes the drop.
const QStringList &attributesLeftOutOfDrags()
{
    static const QStringList names{QStringLiteral("addr"), QStringLiteral("observerIdents")};
    return names;
}

const QLatin1String kSelectedSuffix("Sel");
const QLatin1String kSamePart(".");
const QLatin1String kDragSeparator("=");
const QLatin1Char kDragLineEnd('\n');

void logReadFailure(const Param *node, const std::exception &error)
{
    logError(QStringLiteral("The parameter tree model could not read %1: %2")
                 .arg(node->path(), QString::fromLocal8Bit(error.what())));
}

} // namespace

ParamTreeModel::ParamTreeModel(Param *rootNode, QObject *parent, const QString &name)
    : QAbstractItemModel(parent)
{
    ParamLocker locker;
    auto *rootItem = new ParamTreeItem(rootNode ? rootNode : ParamSys::rootNode(), this, this);
    d = new ParamTreeModelPrivate{rootItem, {new ParamTreeValueColumn}, 0};
    setObjectName(name);
    if (Param *units = ParamSys::findByPath(unitSystemPath()))
        units->connectAffected(this, SLOT(refreshAll()));
}

ParamTreeModel::~ParamTreeModel()
{
    qDeleteAll(d->columns);
    delete d;
}

QModelIndex ParamTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, itemForIndex(parent)->childItems().at(row));
}

QModelIndex ParamTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ParamTreeItem *parentItem = itemForIndex(index)->parentItem();
    return indexForItem(parentItem, 0);
}

int ParamTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    ParamTreeItem *item = itemForIndex(parent);
    if (item->isPopulated())
        return item->childItems().size();
    ParamLocker locker;
    const Param *node = item->node();
    if (node && node->childCount() == 0)
        item->markPopulated();
    return 0;
}

int ParamTreeModel::columnCount(const QModelIndex &) const
{
    return d->columns.size();
}

bool ParamTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return false;
    ParamTreeItem *item = itemForIndex(parent);
    if (item->isPopulated())
        return !item->childItems().isEmpty();
    ParamLocker locker;
    const Param *node = item->node();
    return node && node->childCount() > 0;
}

bool ParamTreeModel::canFetchMore(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return false;
    const ParamTreeItem *item = itemForIndex(parent);
    return !item->isPopulated() && item->node();
}

void ParamTreeModel::fetchMore(const QModelIndex &parent)
{
    if (parent.column() > 0)
        return;
    ParamTreeItem *item = itemForIndex(parent);
    ParamLocker locker;
    if (!item->isPopulated() && item->node())
        populate(item);
}

void ParamTreeModel::populate(ParamTreeItem *item)
{
    const QList<Param *> children = item->node()->children();
    item->markPopulated();
    if (children.isEmpty())
        return;
    beginInsertRows(indexForItem(item, 0), 0, children.size() - 1);
    item->insertChildItems(0, children);
    endInsertRows();
}

QVariant ParamTreeModel::data(const QModelIndex &index, int role) const
{
    if (role == NodeRole)
        return QVariant::fromValue(nodeForIndex(index));
    if (!index.isValid() || index.column() >= d->columns.size())
        return QVariant();
    ParamLocker locker;
    Param *node = itemForIndex(index)->node();
    if (!node || node->isBeingDestroyed())
        return QVariant();
    try {
        return d->columns.at(index.column())->data(node, role);
    } catch (const std::exception &error) {
        logReadFailure(node, error);
        return QVariant();
    }
}

bool ParamTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.column() < 0 || index.column() >= d->columns.size())
        return false;
    ParamLocker locker;
    Param *node = itemForIndex(index)->node();
    if (!node || node == rootNode() || node->isBeingDestroyed())
        return false;
    try {
        return d->columns.at(index.column())->setData(node, value, role);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The parameter tree model could not set %1: %2")
                     .arg(node->path(), QString::fromLocal8Bit(error.what())));
        return false;
    }
}

Qt::ItemFlags ParamTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() >= d->columns.size())
        return Qt::NoItemFlags;
    ParamLocker locker;
    Param *node = itemForIndex(index)->node();
    if (!node || node->isBeingDestroyed())
        return Qt::NoItemFlags;
    try {
        return d->columns.at(index.column())->flags(node) | Qt::ItemIsDragEnabled;
    } catch (const std::exception &error) {
        logReadFailure(node, error);
        return Qt::NoItemFlags;
    }
}

QVariant ParamTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < d->columns.size())
        return d->columns.at(section)->header();
    return QAbstractItemModel::headerData(section, orientation, role);
}

QMimeData *ParamTreeModel::mimeData(const QModelIndexList &indexes) const
{
    QByteArray xml;
    QString text;
    QStringList paths;
    {
        ParamLocker locker;
        QList<Param *> nodes;
        for (const QModelIndex &index : indexes) {
            Param *node = index.isValid() ? itemForIndex(index)->node() : nullptr;
            if (node && !node->isBeingDestroyed() && !nodes.contains(node))
                nodes << node;
        }
        if (nodes.isEmpty())
            return nullptr;
        for (Param *node : qAsConst(nodes)) {
            try {
                XmlSnapshot snapshot(node, XmlDebug);
                QDomElement whole;
                snapshot.removeAttributes(attributesLeftOutOfDrags(), whole);
                xml += snapshot.bytes();
                text += node->pathText();
                if (const Leaf *leaf = ParamTreeColumn::valueLeaf(node))
                    text += kDragSeparator + leaf->displayText();
                text += kDragLineEnd;
                paths << node->path();
            } catch (const std::exception &error) {
                logReadFailure(node, error);
                return nullptr;
            }
        }
    }
    QByteArray pathBytes;
    QDataStream stream(&pathBytes, QIODevice::WriteOnly);
    stream << qint32(paths.size());
    for (const QString &path : qAsConst(paths))
        stream << path;

    auto *data = new QMimeData;
    data->setData(xmlMimeType(), xml);
    data->setText(text);
    data->setData(pathsMimeType(), pathBytes);
    data->setData(ParamPathPayload::mimeType(), ParamPathPayload::toBytes(paths));
    return data;
}

QString ParamTreeModel::xmlMimeType()
{
    return QStringLiteral("application/x-hmiparam-xml");
}

QString ParamTreeModel::pathsMimeType()
{
    return QStringLiteral("application/x-hmiparam-paths");
}

QStringList ParamTreeModel::nodePaths(const QMimeData *data)
{
    if (!data || !data->hasFormat(pathsMimeType()))
        return QStringList();
    QDataStream stream(data->data(pathsMimeType()));
    qint32 count = 0;
    stream >> count;
    QStringList paths;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString path;
        stream >> path;
        if (stream.status() == QDataStream::Ok)
            paths << path;
    }
    return stream.status() == QDataStream::Ok ? paths : QStringList();
}

Param *ParamTreeModel::rootNode() const
{
    return d->rootItem->node();
}

Param *ParamTreeModel::nodeForIndex(const QModelIndex &index) const
{
    return itemForIndex(index)->node();
}

ParamTreeItem *ParamTreeModel::itemForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return d->rootItem;
    return static_cast<ParamTreeItem *>(index.internalPointer());
}

QModelIndex ParamTreeModel::indexForItem(ParamTreeItem *item, int column) const
{
    if (!item || !item->parentItem() || item == d->rootItem)
        return QModelIndex();
    return createIndex(item->row(), column, item);
}

void ParamTreeModel::setRootNode(Param *node)
{
    QString path = treeRootText();
    beginResetModel();
    {
        ParamLocker locker;
        delete d->rootItem;
        d->rootItem = new ParamTreeItem(node ? node : ParamSys::rootNode(), this, this);
        if (node)
            path = node->path();
    }
    endResetModel();
    emit rootChanged(path);
}

void ParamTreeModel::setRootPath(const QString &path)
{
    if (path.contains(QLatin1Char(' ')))
        return;
    ParamLocker locker;
    Param *node = ParamSys::findByPath(path);
    if (node && node != rootNode())
        setRootNode(node);
}

void ParamTreeModel::refreshAll()
{
    announceDataChanged(d->rootItem);
}

int ParamTreeModel::mode() const
{
    return d->mode;
}

void ParamTreeModel::setMode(int mode)
{
    if (mode == d->mode)
        return;
    d->mode = mode;
    refreshAll();
}

QModelIndex ParamTreeModel::indexFromPath(const QString &path, bool *ok, int column)
{
    bool resolved = true;
    ParamTreeItem *current = d->rootItem;
    {
        ParamLocker locker;
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            if (!current->isPopulated() && current->node())
                populate(current);
            const QList<ParamTreeItem *> &children = current->childItems();
            if (part.startsWith(QLatin1Char('#'))) {
                bool number = false;
                const int row = part.midRef(1).toInt(&number);
                if (!number || row < 0 || row >= children.size()) {
                    resolved = false;
                    break;
                }
                current = children.at(row);
            } else if (part.startsWith(QLatin1Char('@'))) {
                for (ParamTreeItem *child : children) {
                    if (child->objectName().endsWith(kSelectedSuffix)) {
                        current = child;
                        break;
                    }
                }
            } else if (part != kSamePart) {
                auto named = std::find_if(children.begin(), children.end(),
                                          [&part](const ParamTreeItem *child) { return child->objectName() == part; });
                if (named == children.end()) {
                    resolved = false;
                    break;
                }
                current = *named;
            }
        }
    }
    if (ok)
        *ok = resolved;
    return indexForItem(current, column);
}

const QList<ParamTreeColumn *> &ParamTreeModel::columns() const
{
    return d->columns;
}

void ParamTreeModel::setColumns(const QList<ParamTreeColumn *> &columns)
{
    removeAllColumns();
    insertColumns(columns, 0);
    if (d->mode < 0)
        d->mode = 0;
}

void ParamTreeModel::insertColumns(const QList<ParamTreeColumn *> &columns, int position)
{
    if (columns.isEmpty())
        return;
    if (position < 0 || position > d->columns.size())
        position = d->columns.size();
    beginInsertColumns(QModelIndex(), position, position + columns.size() - 1);
    for (int i = 0; i < columns.size(); ++i)
        d->columns.insert(position + i, columns.at(i));
    endInsertColumns();
}

void ParamTreeModel::insertColumn(ParamTreeColumn *column, int position)
{
    insertColumns(QList<ParamTreeColumn *>{column}, position);
}

void ParamTreeModel::removeAllColumns()
{
    if (d->columns.isEmpty())
        return;
    beginRemoveColumns(QModelIndex(), 0, d->columns.size() - 1);
    while (!d->columns.isEmpty())
        delete d->columns.takeLast();
    d->mode = -1;
    endRemoveColumns();
}

void ParamTreeModel::setPropertyColumns(const QList<QByteArray> &names)
{
    QList<ParamTreeColumn *> columns;
    for (const QByteArray &name : names)
        columns << new ParamTreePropertyColumn(name);
    setColumns(columns);
}

void ParamTreeModel::refreshItem(ParamTreeItem *item)
{
    const QModelIndex first = indexForItem(item, 0);
    {
        ParamLocker locker;
        if (item->node() && item->isPopulated())
            syncChildItems(item, first);
    }
    // The root item has no row of its own to repaint; the rows below it that
    // changed are refreshed through their own items.
    if (first.isValid() && !d->columns.isEmpty())
        emit dataChanged(first, first.siblingAtColumn(d->columns.size() - 1));
}

void ParamTreeModel::syncChildItems(ParamTreeItem *item, const QModelIndex &parent)
{
    // Only the stretch between the rows that kept their place is replaced, so
    // that views keep the rows around it (and what they show of them).
    const QList<Param *> nodes = item->node()->children();
    const QList<ParamTreeItem *> &items = item->childItems();
    int head = 0;
    while (head < items.size() && head < nodes.size() && items.at(head)->node() == nodes.at(head))
        ++head;
    int tail = 0;
    while (tail < items.size() - head && tail < nodes.size() - head
           && items.at(items.size() - 1 - tail)->node() == nodes.at(nodes.size() - 1 - tail))
        ++tail;
    const int removed = items.size() - head - tail;
    const int added = nodes.size() - head - tail;
    if (removed > 0) {
        beginRemoveRows(parent, head, head + removed - 1);
        item->removeChildItems(head, removed);
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows(parent, head, head + added - 1);
        item->insertChildItems(head, nodes.mid(head, added));
        endInsertRows();
    }
}

void ParamTreeModel::announceDataChanged(ParamTreeItem *item)
{
    // Qt's views take a changed range, not "everything": every level that
    // has rows is announced.
    const QList<ParamTreeItem *> children = item->childItems();
    if (children.isEmpty() || d->columns.isEmpty())
        return;
    emit dataChanged(createIndex(0, 0, children.first()),
                     createIndex(children.size() - 1, d->columns.size() - 1, children.last()));
    for (ParamTreeItem *child : children)
        announceDataChanged(child);
}

} // namespace param
} // namespace hmi
