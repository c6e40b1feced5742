#pragma once

#include "param/core/childnameindex.h"
#include "param/core/editstaterelay.h"
#include "param/core/nodeset.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QList>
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
    // Children that makeDeferredChildren() makes at the first look.
    bool childrenDeferred = false;
    // Set for good once a receiver connects to nodeChanged or affected;
    // connections may be made from any thread.
    std::atomic<bool> nodeChangedConnected{false};
    std::atomic<bool> affectedConnected{false};
    NodeSet observers;
    int editState = 0;
    quint64 lockingTransaction = 0;

    QString registryKey;
    QByteArray secondText;
    QByteArray thirdText;
    QByteArray nameText;
    QString derivedName;
    quint32 flags = 0;
    NodeSet watched;
    QCache<QString, ChildCacheCell> childCache{100};
    int cacheCells = 0; // cells in the parent's cache that point at this node
    // Reordering keeps it valid unless two children share a name.
    std::unique_ptr<ChildNameIndex> childIndex;
    // Whether the cache may give another answer than the name index, which
    // then answers only through it.
    bool cacheDisagrees = false;
    // The edit-state relays (editstaterelay.h): the children constructed
    // under the node before another receiver connected to its signal, and
    // the node's connection to itself that reaches them, once made; whether
    // that block takes no more; the relays of later blocks, the last made
    // first, and whether the next child joins the last; whether a receiver
    // other than a relay connected since the last child.
    EditRelayLink editChildren;
    QMetaObject::Connection editFirstConnection;
    bool editFirstMade = false;
    bool editFirstClosed = false;
    bool editRelayOpen = false;
    std::atomic<bool> editReceiverConnected{false};
    EditStateRelay *editRelays = nullptr;
    // The node's emissions begun so far, the innermost one running (all
    // bits set while none runs) and its bracket.
    quint64 editEmissions = 0;
    quint64 editReach = ~quint64(0);
    EditStateEmission *editEmission = nullptr;
    // The node's place among the children of the relay that reaches it, and
    // the count of its sender's emissions begun when it joined.
    EditRelayLink editLink;
    quint64 editRelayJoined = 0;

    void childrenReordered()
    {
        if (childIndex && childIndex->duplicates)
            childIndex.reset();
    }
    void dropChildIndex() { childIndex.reset(); }
};

} // namespace param
} // namespace hmi
