#pragma once

#include "param/core/childnameindex.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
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

// The private record of a node. The child cache holds heap cells so that
// evicting an entry never deletes a node; a cell holding null remembers a
// failed lookup.
class ParamPrivate
{
public:
    // What every transaction reads and writes comes first, within 64 bytes,
    // so that a pass over many nodes touches one stretch of each record (the
    // pending set's passes load those bytes ahead).
    Param *parent = nullptr;
    QList<Param *> children;
    quint64 stamp = 0;
    quint64 ownSignalTransaction = 0;
    quint64 upwardSignalTransaction = 0;
    // The member's slot in the pending set, while that slot holds the node.
    int pendingSlot = -1;
    int validationState = 0;
    bool changed = false;
    bool suspended = false;
    bool beingDestroyed = false;
    bool active = true;
    // Set for good once a receiver connects to nodeChanged or affected;
    // connections may be made from any thread.
    std::atomic<bool> nodeChangedConnected{false};
    std::atomic<bool> affectedConnected{false};
    QSet<Param *> observers;
    int editState = 0;
    quint64 lockingTransaction = 0;

    QString registryKey;
    QByteArray secondText;
    QByteArray thirdText;
    QByteArray nameText;
    QString derivedName;
    quint32 flags = 0;
    QSet<Param *> watched;
    QCache<QString, ChildCacheCell> childCache{100};
    int cacheCells = 0; // cells in the parent's cache that point at this node
    // Reordering keeps it valid unless two children share a name.
    std::unique_ptr<ChildNameIndex> childIndex;
    // Whether the cache may give another answer than the name index, which
    // then answers only through it.
    bool cacheDisagrees = false;

    void childrenReordered()
    {
        if (childIndex && childIndex->duplicates)
            childIndex.reset();
    }
    void dropChildIndex() { childIndex.reset(); }
};

} // namespace param
} // namespace hmi
