#include "gui/editors/parampathselection.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/model/paramtreemodel.h"
#include "param/model/paramtreerole.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaMethod>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QVector>

#include <memory>
#include <vector>

namespace hmi {
namespace gui {

// One entry of the list. The invariants: the shown children of an entry have
// rows 0 to shownChildren - 1 in list order; a hidden entry has row -1.
struct PathNode
{
    std::vector<std::unique_ptr<PathNode>> children;
    QString path;
    PathNode *parent = nullptr;
    int row = -1;
    int shownChildren = 0;
    // The whole path was reached; sourceIndex is then its node's row, else the
    // last row reached on the way.
    bool resolved = false;
    QPersistentModelIndex sourceIndex;
    // The key under which the index table holds the entry; null for none.
    const void *recordedKey = nullptr;
};

class ParamPathSelectionPrivate
{
public:
    PathNode root;
    // The entries bound to each source row, keyed by the row's item, which
    // stays the same while the source moves the row.
    QHash<const void *, QVector<PathNode *>> entriesBySource;
    QPointer<hmi::param::ParamTreeModel> source;
    QVector<QMetaObject::Connection> connections;
    // Resolving a path makes the source create rows, and the source announces
    // them: such announcements during a mapping ask for one more pass.
    bool mapping = false;
    bool remapPending = false;
};

namespace {

const QLatin1Char kChildMarker('>');
const QLatin1Char kLevelMarker('|');
const QLatin1Char kOutlineSeparator('\n');

const QString &rootText()
{
    static const QString text = QStringLiteral("(parameter rows)");
    return text;
}

const QRegularExpression &pathTextSeparator()
{
    static const QRegularExpression separator(QStringLiteral("[\\r\\n;]+"));
    return separator;
}

template <typename F>
void forEachEntry(PathNode &entry, const F &visit)
{
    visit(entry);
    for (const std::unique_ptr<PathNode> &child : entry.children)
        forEachEntry(*child, visit);
}

void joinItemPath(const PathNode &entry, int depth, QStringList &lines)
{
    lines << QString(depth, kLevelMarker) + entry.path;
    for (const std::unique_ptr<PathNode> &child : entry.children)
        joinItemPath(*child, depth + 1, lines);
}

// Marks the mapping as running for as long as the scope lives.
class MappingScope
{
public:
    explicit MappingScope(bool &mapping)
        : m_mapping(mapping)
    {
        m_mapping = true;
    }
    ~MappingScope() { m_mapping = false; }
    MappingScope(const MappingScope &) = delete;
    MappingScope &operator=(const MappingScope &) = delete;

private:
    bool &m_mapping;
};

} // namespace

ParamPathSelection::ParamPathSelection(QObject *parent, const QString &objectName, QAbstractItemModel *source)
    : QAbstractProxyModel(parent)
    , d(new ParamPathSelectionPrivate)
{
    d->root.path = rootText();
    setObjectName(objectName);
    setSourceModel(source);
}

ParamPathSelection::~ParamPathSelection() = default;

void ParamPathSelection::setSourceModel(QAbstractItemModel *source)
{
    auto *tree = qobject_cast<hmi::param::ParamTreeModel *>(source);
    // The columns change with the source, and the entries' rows belong to the
    // old one.
    beginResetModel();
    for (const QMetaObject::Connection &connection : qAsConst(d->connections))
        disconnect(connection);
    d->connections.clear();
    forgetMapping();
    QAbstractProxyModel::setSourceModel(tree);
    d->source = tree;
    if (tree) {
        using Model = QAbstractItemModel;
        d->connections = {
            connect(tree, &QObject::destroyed, this, &ParamPathSelection::sourceModelDestroyed),
            connect(tree, &Model::modelReset, this, &ParamPathSelection::refreshMapping),
            connect(tree, &Model::layoutChanged, this, &ParamPathSelection::refreshMapping),
            connect(tree, &Model::rowsInserted, this, &ParamPathSelection::refreshMapping),
            connect(tree, &Model::rowsRemoved, this, &ParamPathSelection::refreshMapping),
            connect(tree, &Model::columnsAboutToBeInserted, this,
                    [this](const QModelIndex &parent, int first, int last) {
                        beginInsertColumns(mapFromSource(parent), first, last);
                    }),
            connect(tree, &Model::columnsInserted, this, [this] { endInsertColumns(); }),
            connect(tree, &Model::columnsAboutToBeRemoved, this,
                    [this](const QModelIndex &parent, int first, int last) {
                        beginRemoveColumns(mapFromSource(parent), first, last);
                    }),
            connect(tree, &Model::columnsRemoved, this, [this] { endRemoveColumns(); }),
            connect(tree, &Model::dataChanged, this, &ParamPathSelection::sourceDataChanged),
        };
    }
    endResetModel();
    refreshMapping();
}

void ParamPathSelection::sourceModelDestroyed()
{
    beginResetModel();
    d->connections.clear();
    d->source = nullptr;
    forgetMapping();
    endResetModel();
}

void ParamPathSelection::applyPaths(const QStringList &lines)
{
    const int shown = d->root.row >= 0 ? d->root.shownChildren : 0;
    if (shown > 0)
        beginRemoveRows(QModelIndex(), 0, shown - 1);
    d->root.children.clear();
    d->entriesBySource.clear();
    d->root.shownChildren = 0;
    if (shown > 0)
        endRemoveRows();

    PathNode *lastTopLevel = nullptr;
    for (const QString &line : lines) {
        auto entry = std::make_unique<PathNode>();
        if (line.startsWith(kChildMarker)) {
            if (!lastTopLevel)
                continue;
            entry->path = line.mid(1);
            entry->parent = lastTopLevel;
            lastTopLevel->children.push_back(std::move(entry));
        } else {
            entry->path = line;
            entry->parent = &d->root;
            lastTopLevel = entry.get();
            d->root.children.push_back(std::move(entry));
        }
    }
    d->root.row = 0;
    d->root.path = rootText();
    refreshMapping();
    announceOutline();
}

void ParamPathSelection::applyPathText(const QString &text)
{
    applyPaths(text.split(pathTextSeparator(), Qt::SkipEmptyParts));
}

void ParamPathSelection::appendPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        auto entry = std::make_unique<PathNode>();
        entry->path = path;
        entry->parent = &d->root;
        PathNode *appended = entry.get();
        d->root.children.push_back(std::move(entry));
        mapEntries({appended});
        announceOutline();
    }
}

void ParamPathSelection::announceOutline()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ParamPathSelection::outlineChanged)))
        return;
    QStringList lines;
    joinItemPath(d->root, 0, lines);
    emit outlineChanged(lines.join(kOutlineSeparator));
}

void ParamPathSelection::refreshMapping()
{
    if (d->root.children.empty())
        return;
    if (d->mapping) {
        d->remapPending = true;
        return;
    }
    // The project's tree model counts rows it has not created yet as 0.
    if (!d->source || !d->source->hasChildren()) {
        clearMapping();
        return;
    }
    d->entriesBySource.clear();
    mapEntries({&d->root});
}

void ParamPathSelection::mapEntries(const QList<PathNode *> &entries)
{
    if (d->mapping) {
        d->remapPending = true;
        return;
    }
    {
        const MappingScope scope(d->mapping);
        d->remapPending = false;
        for (PathNode *entry : entries)
            mapEntry(entry);
        while (d->remapPending && d->source) {
            d->remapPending = false;
            mapEntry(&d->root);
        }
    }
}

void ParamPathSelection::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (d->root.children.empty())
        return;
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.row() == bottomRight.row()
        && topLeft.parent() == bottomRight.parent()) {
        const QVector<PathNode *> bound = d->entriesBySource.value(topLeft.internalPointer());
        mapEntries(QList<PathNode *>(bound.begin(), bound.end()));
        return;
    }
    refreshMapping();
}

void ParamPathSelection::clearMapping()
{
    const int shown = d->root.row >= 0 ? d->root.shownChildren : 0;
    if (shown > 0)
        beginRemoveRows(QModelIndex(), 0, shown - 1);
    forgetMapping();
    if (shown > 0)
        endRemoveRows();
}

void ParamPathSelection::forgetMapping()
{
    d->entriesBySource.clear();
    for (const std::unique_ptr<PathNode> &child : d->root.children) {
        forEachEntry(*child, [](PathNode &entry) {
            entry.row = -1;
            entry.shownChildren = 0;
            entry.resolved = false;
            entry.sourceIndex = QPersistentModelIndex();
            entry.recordedKey = nullptr;
        });
    }
    d->root.shownChildren = 0;
}

void ParamPathSelection::mapEntry(PathNode *entry)
{
    if (!d->source)
        return;
    if (entry != &d->root) {
        if (!entry->sourceIndex.isValid() || !entry->resolved) {
            bool resolved = false;
            const QModelIndex found = d->source->indexFromPath(entry->path, &resolved);
            entry->sourceIndex = found;
            entry->resolved = resolved;
        }
        recordEntry(entry);
        updateEntryVisibility(entry, false);
    }
    for (const std::unique_ptr<PathNode> &child : entry->children)
        mapEntry(child.get());
}

void ParamPathSelection::recordEntry(PathNode *entry)
{
    const void *key = entry->sourceIndex.isValid() ? entry->sourceIndex.internalPointer() : nullptr;
    auto recorded = d->entriesBySource.find(entry->recordedKey);
    const bool present = recorded != d->entriesBySource.end() && recorded->contains(entry);
    if (present && key == entry->recordedKey)
        return;
    if (present) {
        recorded->removeOne(entry);
        if (recorded->isEmpty())
            d->entriesBySource.erase(recorded);
    }
    entry->recordedKey = key;
    if (key)
        d->entriesBySource[key].append(entry);
}

bool ParamPathSelection::blocksShowing(const PathNode *entry) const
{
    return !d->source || !entry->sourceIndex.isValid() || !entry->resolved
        || d->source->data(entry->sourceIndex, hmi::param::HiddenRole).toBool();
}

bool ParamPathSelection::isShownAsParent(const PathNode *entry) const
{
    for (; entry; entry = entry->parent) {
        if (entry->row < 0)
            return false;
    }
    return true;
}

void ParamPathSelection::updateEntryVisibility(PathNode *entry, bool force)
{
    if (entry == &d->root)
        return;
    PathNode *parent = entry->parent;
    const auto siblingsAfter = [parent, entry](int delta) {
        bool after = false;
        for (const std::unique_ptr<PathNode> &sibling : parent->children) {
            if (sibling.get() == entry)
                after = true;
            else if (after && sibling->row >= 0)
                sibling->row += delta;
        }
    };
    // A forced entry is the parent of a child about to be shown: only a group's
    // want of shown children gives way, so that no child hangs under a row
    // that stands for nothing.
    const bool hide = blocksShowing(entry)
        || (!force && entry->shownChildren == 0
            && d->source->data(entry->sourceIndex, hmi::param::TagFlagRole).toBool());
    if (hide) {
        if (entry->row < 0)
            return;
        const bool announce = isShownAsParent(parent);
        if (announce)
            beginRemoveRows(indexOfEntry(parent, 0), entry->row, entry->row);
        entry->row = -1;
        --parent->shownChildren;
        siblingsAfter(-1);
        if (announce)
            endRemoveRows();
        updateEntryVisibility(parent, false);
        return;
    }
    if (entry->row >= 0) {
        const int columns = columnCount();
        if (columns > 0 && isShownAsParent(entry))
            emit dataChanged(indexOfEntry(entry, 0), indexOfEntry(entry, columns - 1));
        return;
    }
    if (parent != &d->root) {
        updateEntryVisibility(parent, true);
        if (parent->row < 0)
            return;
    }
    int row = 0;
    for (const std::unique_ptr<PathNode> &sibling : parent->children) {
        if (sibling.get() == entry)
            break;
        if (sibling->row >= 0)
            ++row;
    }
    const bool announce = isShownAsParent(parent);
    if (announce)
        beginInsertRows(indexOfEntry(parent, 0), row, row);
    entry->row = row;
    ++parent->shownChildren;
    siblingsAfter(+1);
    if (announce)
        endInsertRows();
}

QModelIndex ParamPathSelection::indexOfEntry(PathNode *entry, int column) const
{
    if (!entry || entry == &d->root || entry->row < 0)
        return QModelIndex();
    return createIndex(entry->row, column, entry);
}

PathNode *ParamPathSelection::entryOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<PathNode *>(index.internalPointer()) : &d->root;
}

QModelIndex ParamPathSelection::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount() || parent.column() > 0)
        return QModelIndex();
    const PathNode *above = entryOf(parent);
    if (above->row < 0 || row >= above->shownChildren)
        return QModelIndex();
    for (const std::unique_ptr<PathNode> &child : above->children) {
        if (child->row == row)
            return createIndex(row, column, child.get());
    }
    return QModelIndex();
}

QModelIndex ParamPathSelection::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    return indexOfEntry(entryOf(child)->parent, 0);
}

int ParamPathSelection::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const PathNode *entry = entryOf(parent);
    return entry->row < 0 ? 0 : entry->shownChildren;
}

int ParamPathSelection::columnCount(const QModelIndex &) const
{
    return d->source ? d->source->columnCount() : 0;
}

bool ParamPathSelection::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QVariant ParamPathSelection::data(const QModelIndex &index, int role) const
{
    if (role == hmi::param::DescriptionRole && d->source
        && d->source->data(mapToSource(index), hmi::param::TagFlagRole).toBool())
        return groupSummary(index);
    return QAbstractProxyModel::data(index, role);
}

QVariant ParamPathSelection::groupSummary(const QModelIndex &index) const
{
    const QModelIndex group = index.siblingAtColumn(0);
    hmi::param::ParamLocker locker;
    const auto *node = d->source->data(mapToSource(group), hmi::param::NodeRole).value<hmi::param::Param *>();
    if (!node || node->isBeingDestroyed())
        return QVariant();
    static const QString opening = QStringLiteral("<p><b>");
    static const QString titleClosing = QStringLiteral("</b></p><ul>");
    static const QString childPrefix = QStringLiteral("<li>");
    static const QString childSuffix = QStringLiteral("</li>");
    static const QString closing = QStringLiteral("</ul>");
    QString text = opening
        + QCoreApplication::translate("ParamPathSelection", "Group %1").arg(node->displayText().toHtmlEscaped())
        + titleClosing;
    for (int row = 0; row < rowCount(group); ++row) {
        const auto *child =
            d->source->data(mapToSource(this->index(row, 0, group)), hmi::param::NodeRole).value<hmi::param::Param *>();
        if (child && !child->isBeingDestroyed())
            text += childPrefix + child->displayText().toHtmlEscaped() + childSuffix;
    }
    text += closing;
    return text;
}

QModelIndex ParamPathSelection::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !d->source)
        return QModelIndex();
    const QModelIndex bound = entryOf(proxyIndex)->sourceIndex;
    return bound.isValid() ? bound.siblingAtColumn(proxyIndex.column()) : QModelIndex();
}

QModelIndex ParamPathSelection::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    const QVector<PathNode *> bound = d->entriesBySource.value(sourceIndex.internalPointer());
    if (bound.isEmpty())
        return QModelIndex();
    PathNode *first = bound.first();
    if (!first->resolved || !isShownAsParent(first))
        return QModelIndex();
    return createIndex(first->row, sourceIndex.column(), first);
}

QMimeData *ParamPathSelection::mimeData(const QModelIndexList &indexes) const
{
    if (!d->source)
        return nullptr;
    QModelIndexList mapped;
    for (const QModelIndex &index : indexes)
        mapped << mapToSource(index);
    return d->source->mimeData(mapped);
}

} // namespace gui
} // namespace hmi
