#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace hmi {
namespace param {

class Param;

// A child-cache cell: the node found under a name, or null for a failed
// lookup. It counts itself in the node so that a node knows whether it is
// still cached under a name it no longer has.
struct ChildCacheCell
{
    explicit ChildCacheCell(Param *found);
    ~ChildCacheCell();
    ChildCacheCell(const ChildCacheCell &) = delete;
    ChildCacheCell &operator=(const ChildCacheCell &) = delete;

    Param *node;
};

// The first child of each name, for nodes with many children. Reordering
// keeps it valid unless two children share a name.
struct ChildNameIndex
{
    QHash<QString, Param *> first;
    bool duplicates = false;
};

// The private record of a node. The child cache holds heap cells so that
// evicting an entry never deletes a node; a cell holding null remembers a
// failed lookup.
class ParamPrivate
{
public:
    QList<Param *> children;
    Param *parent = nullptr;
    QString registryKey;
    QByteArray secondText;
    QByteArray thirdText;
    QByteArray nameText;
    QString derivedName;
    quint32 flags = 0;
    bool active = true;
    bool changed = false;
    bool beingDestroyed = false;
    bool suspended = false;
    QSet<Param *> observers;
    QSet<Param *> watched;
    QCache<QString, ChildCacheCell> childCache{100};
    int cacheCells = 0; // cells in the parent's cache that point at this node
    std::unique_ptr<ChildNameIndex> childIndex;

    void childrenReordered()
    {
        if (childIndex && childIndex->duplicates)
            childIndex.reset();
    }
    void dropChildIndex() { childIndex.reset(); }
    quint64 ownSignalTransaction = 0;
    quint64 upwardSignalTransaction = 0;
    quint64 stamp = 0;
    int editState = 0;
    int validationState = 0;
    quint64 lockingTransaction = 0;
};

} // namespace param
} // namespace hmi
