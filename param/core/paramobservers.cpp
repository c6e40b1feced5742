// Observation links, suspension and the change signals of nodes.
#include "param/core/param.h"

#include "param/core/discardedsuspension.h"
#include "param/core/editstaterelay.h"
#include "param/core/param_p.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QMetaMethod>

#include <vector>

namespace hmi {
namespace param {

namespace {

void emitChangedOnceIn(Param *node, quint64 transaction)
{
    ParamPrivate *d = node->privateData();
    if (d->ownSignalTransaction == transaction)
        return;
    d->ownSignalTransaction = transaction;
    if (d->nodeChangedConnected.load(std::memory_order_relaxed))
        emit node->nodeChanged();
}

// The node and its ancestors up to the first one that signalled in the
// transaction already.
void emitUpwardsOnceIn(Param *node, quint64 transaction)
{
    while (node) {
        ParamPrivate *d = node->privateData();
        if (d->upwardSignalTransaction == transaction)
            return;
        d->upwardSignalTransaction = transaction;
        if (d->affectedConnected.load(std::memory_order_relaxed))
            emit node->affected();
        node = d->parent;
    }
}

// The walk of a discarded suspension under way: its depth, and the nodes
// whose observers are told at its end. Used under the global lock.
struct DiscardedPass
{
    int depth = 0;
    std::vector<Param *> toTell;
};

// One level of the walk for the scope.
class WalkLevel
{
public:
    explicit WalkLevel(DiscardedPass &pass)
        : m_pass(pass)
    {
        ++m_pass.depth;
    }
    ~WalkLevel() { --m_pass.depth; }
    WalkLevel(const WalkLevel &) = delete;
    WalkLevel &operator=(const WalkLevel &) = delete;

private:
    DiscardedPass &m_pass;
};

// What the walk that began here gathers, dropped on every way out.
class GatheredNodes
{
public:
    GatheredNodes(DiscardedPass &pass, bool owned)
        : m_pass(pass)
        , m_first(pass.toTell.size())
        , m_owned(owned)
    {
    }
    ~GatheredNodes()
    {
        if (m_owned)
            m_pass.toTell.resize(m_first);
    }
    GatheredNodes(const GatheredNodes &) = delete;
    GatheredNodes &operator=(const GatheredNodes &) = delete;

    std::size_t first() const { return m_first; }

private:
    DiscardedPass &m_pass;
    std::size_t m_first;
    bool m_owned;
};

DiscardedPass &discardedPass()
{
    static DiscardedPass pass;
    return pass;
}

} // namespace

void Param::watch(Param *other)
{
    ParamLocker locker;
    if (d->watched.insert(other))
        other->d->observers.insert(this);
}

void Param::watchIfNotWatched(Param *other)
{
    if (d->watched.contains(other))
        return;
    watch(other);
}

void Param::unwatch(Param *other)
{
    ParamLocker locker;
    if (d->watched.remove(other))
        other->d->observers.remove(this);
}

// Both take the last member first: it leaves the set without moving another.
void Param::unwatchAll()
{
    ParamLocker locker;
    while (!d->watched.isEmpty())
        unwatch(d->watched.last());
}

void Param::removeAllObservers()
{
    ParamLocker locker;
    while (!d->observers.isEmpty())
        d->observers.last()->unwatch(this);
}

const NodeSet &Param::watchedParams() const
{
    return d->watched;
}

const NodeSet *Param::observers() const
{
    return &d->observers;
}

QStringList Param::watchedPaths() const
{
    ParamLocker locker;
    QStringList paths;
    for (const Param *node : qAsConst(d->watched))
        paths << relativePath(node, this);
    return paths;
}

QStringList Param::observerPaths() const
{
    ParamLocker locker;
    QStringList paths;
    for (const Param *node : qAsConst(d->observers))
        paths << relativePath(node, this);
    return paths;
}

void Param::markChanged(bool quiet)
{
    if (d->suspended)
        return;
    if (!d->changed) {
        ParamSys::queuePending(this);
        d->changed = true;
    }
    if (quiet || d->observers.isEmpty())
        return;
    // A trigger has its owner alone: the one pointer is its own copy.
    if (d->observers.size() == 1) {
        d->observers.last()->watchedParamChanged(this);
        return;
    }
    // A copy, so that observers may watch or unwatch while they are told.
    const NodeSet::Members observers = d->observers.members();
    for (Param *observer : observers)
        observer->watchedParamChanged(this);
}

void Param::suspendNode()
{
    DiscardedPass &pass = discardedPass();
    const bool discarded = pass.depth > 0 || this == DiscardedSuspension::subtree();
    d->suspended = true;
    if (d->changed)
        ParamSys::removePending(this);
    if (!discarded) {
        for (Param *child : qAsConst(d->children))
            child->suspend();
        if (ParamSys::lockState() == ParamSys::Recycling || d->observers.isEmpty())
            return;
        const NodeSet::Members observers = d->observers.members();
        for (Param *observer : observers)
            observer->watchedParamChanged(this);
        return;
    }
    // The walk only gathers; the node that began it tells once it is over.
    const bool began = pass.depth == 0;
    const GatheredNodes gathered(pass, began);
    {
        const WalkLevel level(pass);
        for (Param *child : qAsConst(d->children))
            child->suspend();
    }
    if (ParamSys::lockState() != ParamSys::Recycling && !d->observers.isEmpty())
        pass.toTell.push_back(this);
    if (!began)
        return;
    // The whole subtree is suspended: the observers outside it are told, in
    // the order the walk finished the nodes (children before their parent).
    // By index: an observer may begin a walk of its own, which tells and
    // drops what it adds beyond these.
    const std::size_t end = pass.toTell.size();
    for (std::size_t i = gathered.first(); i < end; ++i) {
        Param *node = pass.toTell[i];
        const NodeSet::Members observers = node->d->observers.members();
        for (Param *observer : observers) {
            if (!observer->d->suspended || !observer->isInSubtreeOf(this))
                observer->watchedParamChanged(node);
        }
    }
}

void Param::resumeNode()
{
    d->suspended = false;
    if (d->changed)
        ParamSys::queuePending(this);
    for (Param *child : qAsConst(d->children))
        child->resume();
}

void Param::deliverChangeSignals()
{
    // Every member of a commit delivers: the lock is asked for the
    // transaction once for both signals.
    const quint64 transaction = ParamSys::currentTransaction();
    emitChangedOnceIn(this, transaction);
    emitUpwardsOnceIn(this, transaction);
    d->changed = false;
}

void Param::connectNotify(const QMetaMethod &signal)
{
    static const QMetaMethod changedSignal = QMetaMethod::fromSignal(&Param::nodeChanged);
    static const QMetaMethod affectedSignal = QMetaMethod::fromSignal(&Param::affected);
    static const QMetaMethod editStateSignal = QMetaMethod::fromSignal(&Param::editStateChanged);
    // Never cleared: a receiver that has gone costs an emission, nothing else.
    if (signal == changedSignal)
        d->nodeChangedConnected.store(true, std::memory_order_relaxed);
    else if (signal == affectedSignal)
        d->affectedConnected.store(true, std::memory_order_relaxed);
    else if (signal == editStateSignal)
        EditStateRelay::receiverConnected(this);
    QObject::connectNotify(signal);
}

void Param::relayEditState()
{
    EditStateRelay::relayToFirstChildren(this);
}

void Param::emitChangedOncePerTransaction()
{
    emitChangedOnceIn(this, ParamSys::currentTransaction());
}

void Param::emitUpwardsOncePerTransaction()
{
    emitUpwardsOnceIn(this, ParamSys::currentTransaction());
}

void Param::clearChanged()
{
    d->changed = false;
}

bool Param::connectAffected(QObject *receiver, const char *slot)
{
    ParamLocker locker;
    return connect(this, SIGNAL(affected()), receiver, slot,
                   Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

bool Param::connectSecondSignal(QObject *receiver, const char *slot)
{
    ParamLocker locker;
    return connect(this, SIGNAL(nodeChanged()), receiver, slot,
                   Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

} // namespace param
} // namespace hmi
