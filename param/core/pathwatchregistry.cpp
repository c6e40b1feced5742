#include "param/core/pathwatchregistry.h"

#include "param/core/param.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include <QMutexLocker>

namespace hmi {
namespace param {

PathWatchRegistry &PathWatchRegistry::instance()
{
    static PathWatchRegistry registry;
    return registry;
}

QStringList splitWatchPath(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

namespace {

// Calls note(observer, observed) for each link that the watcher's paths need
// below the reference's current target: none when the reference designates
// nothing alive or the watcher died without unregistering.
template <typename Note>
void notePathLinks(ParamRef *ref, Param *watcher, const QList<PathWatchRegistry::PathList> &paths, const Note &note)
{
    Param *target = nullptr;
    try {
        target = ref->target();
    } catch (const ParamException &) {
        return;
    }
    if (target->isBeingDestroyed() || !Param::isLiveNode(watcher) || watcher->isBeingDestroyed())
        return;
    note(watcher, target);
    for (const PathWatchRegistry::PathList &pathList : paths) {
        PathWatchRegistry::PathList parts = pathList;
        Param *found = target->findByParts(parts);
        if (!found)
            continue;
        note(watcher, found);
        // A change of the list's membership re-resolves through the reference.
        if (found->kind() == Param::ListKind)
            note(ref, found);
    }
}

void watchLink(Param *observer, Param *observed)
{
    if (observer != observed)
        observer->watch(observed);
}

} // namespace

void PathWatchRegistry::dropLinks(References &refs, ParamRef *ref, Param *watcher)
{
    m_pending.clear();
    const auto r = refs.constFind(ref);
    if (r == refs.constEnd())
        return;
    const auto candidate = [this](Param *observer, Param *observed) {
        if (observer != observed)
            m_pending.insert(QPair<Param *, Param *>(observer, observed));
    };
    for (auto w = r->constBegin(); w != r->constEnd(); ++w) {
        if (!watcher || w.key() == watcher)
            notePathLinks(ref, w.key(), w.value(), candidate);
    }
    // Only a pair that observes from one of the candidates' observers can
    // need one of them: the others are passed over without resolving their
    // paths, so that dropping one reference's links does not resolve every
    // reference into the container.
    QSet<Param *> observers;
    for (const auto &link : qAsConst(m_pending))
        observers.insert(link.first);
    const auto needed = [this](Param *observer, Param *observed) {
        m_pending.remove(QPair<Param *, Param *>(observer, observed));
    };
    for (auto other = refs.constBegin(); other != refs.constEnd() && !m_pending.isEmpty(); ++other) {
        for (auto w = other->constBegin(); w != other->constEnd(); ++w) {
            const bool dropped = other.key() == ref && (!watcher || w.key() == watcher);
            if (!dropped && (observers.contains(w.key()) || observers.contains(other.key())))
                notePathLinks(other.key(), w.key(), w.value(), needed);
        }
    }
    for (const auto &link : qAsConst(m_pending))
        link.first->unwatch(link.second);
    m_pending.clear();
}

void PathWatchRegistry::establishLinks(References &refs, ParamRef *ref)
{
    const auto r = refs.constFind(ref);
    if (r == refs.constEnd())
        return;
    for (auto w = r->constBegin(); w != r->constEnd(); ++w)
        notePathLinks(ref, w.key(), w.value(), watchLink);
}

void PathWatchRegistry::dropWatcher(Param *container, ParamRef *ref, Param *watcher)
{
    const auto c = m_registrations.find(container);
    if (c == m_registrations.end())
        return;
    const auto r = c->find(ref);
    if (r != c->end()) {
        r->remove(watcher);
        if (r->isEmpty())
            c->erase(r);
    }
    if (c->isEmpty())
        m_registrations.erase(c);
}

void PathWatchRegistry::add(ParamRef *ref, Param *watcher, const QList<PathList> &paths)
{
    ParamLocker locker;
    if (watcher != ref)
        watcher->watch(ref);
    Param *container = ref->container();
    if (!container)
        return;
    QMutexLocker guard(&m_mutex);
    QList<PathList> &registered = m_registrations[container][ref][watcher];
    registered += paths;
    // An addition takes no link away, and the links of the other pairs stand
    // as their last resolution left them: only this pair's are established,
    // so that the n-th watch into a container does not walk the n - 1 before.
    notePathLinks(ref, watcher, registered, watchLink);
}

void PathWatchRegistry::remove(ParamRef *ref, Param *watcher, const QList<PathList> &paths)
{
    ParamLocker locker;
    Param *container = ref->container();
    if (!container)
        return;
    QMutexLocker guard(&m_mutex);
    const auto c = m_registrations.find(container);
    if (c == m_registrations.end())
        return;
    const auto r = c->constFind(ref);
    if (r == c->constEnd())
        return;
    const auto w = r->constFind(watcher);
    if (w == r->constEnd())
        return;
    QList<PathList> remaining = w.value();
    for (const PathList &pathList : paths)
        remaining.removeAll(pathList);
    const bool dying = container->isBeingDestroyed();
    if (!dying)
        dropLinks(*c, ref, watcher);
    dropWatcher(container, ref, watcher);
    if (remaining.isEmpty())
        return;
    QList<PathList> &kept = m_registrations[container][ref][watcher];
    kept = remaining;
    if (!dying)
        notePathLinks(ref, watcher, kept, watchLink);
}

void PathWatchRegistry::unregister(ParamRef *ref, Param *watcher)
{
    ParamLocker locker;
    if (Param *container = ref->container()) {
        QMutexLocker guard(&m_mutex);
        const auto c = m_registrations.find(container);
        if (c != m_registrations.end() && c->contains(ref) && c->value(ref).contains(watcher)) {
            if (!container->isBeingDestroyed())
                dropLinks(*c, ref, watcher);
            dropWatcher(container, ref, watcher);
        }
    }
    if (watcher != ref)
        watcher->unwatch(ref);
}

void PathWatchRegistry::refresh(ParamRef *ref, bool keep)
{
    ParamLocker locker;
    Param *container = ref->container();
    if (!container)
        return;
    QMutexLocker guard(&m_mutex);
    const auto c = m_registrations.find(container);
    if (c == m_registrations.end())
        return;
    if (keep)
        establishLinks(*c, ref);
    else
        dropLinks(*c, ref, nullptr);
}

void PathWatchRegistry::detach(ParamRef *ref)
{
    ParamLocker locker;
    Param *current = ref->container();
    QMutexLocker guard(&m_mutex);
    // Entries made under an earlier container stay there; all of them go,
    // so that no later resolution meets the reference after its death.
    for (auto c = m_registrations.begin(); c != m_registrations.end();) {
        if (c->remove(ref) == 0) {
            ++c;
        } else if (c->isEmpty()) {
            c = m_registrations.erase(c);
        } else {
            // Earlier containers may be gone: only the current one is resolved.
            if (c.key() == current && !current->isBeingDestroyed()) {
                for (auto r = c->begin(); r != c->end(); ++r)
                    establishLinks(*c, r.key());
            }
            ++c;
        }
    }
}

QList<PathWatchRegistry::PathList> PathWatchRegistry::pathLists(ParamRef *ref, Param *watcher)
{
    ParamLocker locker;
    Param *container = ref->container();
    QMutexLocker guard(&m_mutex);
    return m_registrations.value(container).value(ref).value(watcher);
}

void Param::registerPathWatches(ParamRef *ref, Param *watcher, const QList<QStringList> &paths)
{
    PathWatchRegistry::instance().add(ref, watcher, paths);
}

void Param::watchPaths(ParamRef *ref, Param *watcher, const QStringList &paths)
{
    QList<QStringList> pathLists;
    pathLists.reserve(paths.size());
    for (const QString &path : paths)
        pathLists.append(splitWatchPath(path));
    registerPathWatches(ref, watcher, pathLists);
}

void removePathWatches(ParamRef *ref, Param *watcher, const QList<QStringList> &paths)
{
    PathWatchRegistry::instance().remove(ref, watcher, paths);
}

void unregisterPathWatch(ParamRef *ref, Param *watcher)
{
    PathWatchRegistry::instance().unregister(ref, watcher);
}

void refreshPathWatches(ParamRef *ref, bool keep)
{
    PathWatchRegistry::instance().refresh(ref, keep);
}

void detachPathWatches(ParamRef *ref)
{
    PathWatchRegistry::instance().detach(ref);
}

} // namespace param
} // namespace hmi
