#pragma once

#include "param/core/paramfwd.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QStringList>

namespace hmi {
namespace param {

class ParamRef;

// The process-wide table of path watches: a watcher is to observe the target
// of a reference and the nodes that paths find below it. Watches are filed
// under the reference's container, since a change of one reference's target
// concerns every reference into that container. The registry only adds and
// removes observer links; the ordinary change propagation does the rest.
// Its mutex is taken inside the global parameter lock, never around it.
class PathWatchRegistry
{
public:
    using PathList = QStringList;
    using WatcherPaths = QHash<Param *, QList<PathList>>;
    using References = QHash<ParamRef *, WatcherPaths>;

    static PathWatchRegistry &instance();

    void add(ParamRef *ref, Param *watcher, const QList<PathList> &paths);
    void remove(ParamRef *ref, Param *watcher, const QList<PathList> &paths);
    void unregister(ParamRef *ref, Param *watcher);
    void refresh(ParamRef *ref, bool keep);
    void detach(ParamRef *ref);

    // The path lists of the watcher on the reference, as registered.
    QList<PathList> pathLists(ParamRef *ref, Param *watcher);

private:
    PathWatchRegistry() = default;

    // Caller holds the mutex. Removes the links of the reference's pairs
    // (only the watcher's, unless it is null) that no other pair needs.
    void dropLinks(References &refs, ParamRef *ref, Param *watcher);
    // Caller holds the mutex. (Re-)establishes the links of the reference's pairs.
    void establishLinks(References &refs, ParamRef *ref);
    void dropWatcher(Param *container, ParamRef *ref, Param *watcher);

    QMutex m_mutex;
    QHash<Param *, References> m_registrations;
    QSet<QPair<Param *, Param *>> m_pending;
};

// Splits a path text on "/", dropping empty parts.
QStringList splitWatchPath(const QString &path);

// Removes the path lists (every occurrence) from the watcher's registration.
void removePathWatches(ParamRef *ref, Param *watcher, const QList<QStringList> &paths);
// Removes the watcher's whole registration; it stops observing the reference.
void unregisterPathWatch(ParamRef *ref, Param *watcher);
// Around a change of the reference's target: keep false drops the links only
// its registrations needed, keep true establishes them for the new target.
void refreshPathWatches(ParamRef *ref, bool keep);
// From the reference's destructor: forgets every registration of it.
void detachPathWatches(ParamRef *ref);

} // namespace param
} // namespace hmi
