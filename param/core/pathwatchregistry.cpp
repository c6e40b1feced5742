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

void PathWatchRegistry::resolve(References &refs, ParamRef *excludedRef, Param *excludedWatcher)
{
    m_pending.clear();
    // The first pass notes the links of the excluded pairs as candidates for
    // removal; the second establishes those of the included pairs, which
    // saves the candidates that an included pair needs as well.
    for (const bool excludedPass : {true, false}) {
        const auto note = [this, excludedPass](Param *observer, Param *observed) {
            if (observer == observed)
                return;
            const QPair<Param *, Param *> link(observer, observed);
            if (excludedPass) {
                m_pending.insert(link);
            } else {
                m_pending.remove(link);
                observer->watch(observed);
            }
        };
        for (auto r = refs.begin(); r != refs.end(); ++r) {
            ParamRef *ref = r.key();
            const bool refExcluded = excludedRef && ref == excludedRef;
            if (excludedPass && !refExcluded)
                continue;
            Param *target = nullptr;
            try {
                target = ref->target();
            } catch (const ParamException &) {
                continue;
            }
            if (target->isBeingDestroyed())
                continue;
            for (auto w = r->begin(); w != r->end(); ++w) {
                Param *watcher = w.key();
                const bool excluded = refExcluded && (!excludedWatcher || watcher == excludedWatcher);
                if (excluded != excludedPass)
                    continue;
                // A watcher that died without unregistering is passed over.
                if (!Param::isLiveNode(watcher) || watcher->isBeingDestroyed())
                    continue;
                note(watcher, target);
                for (const PathList &pathList : qAsConst(w.value())) {
                    PathList parts = pathList;
                    Param *found = target->findByParts(parts);
                    if (!found)
                        continue;
                    note(watcher, found);
                    // A change of the list's membership re-resolves through the reference.
                    if (found->kind() == Param::ListKind)
                        note(ref, found);
                }
            }
        }
    }
    for (const auto &link : qAsConst(m_pending))
        link.first->unwatch(link.second);
    m_pending.clear();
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
    References &refs = m_registrations[container];
    refs[ref][watcher] += paths;
    resolve(refs, nullptr, nullptr);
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
        resolve(*c, ref, watcher);
    dropWatcher(container, ref, watcher);
    if (remaining.isEmpty())
        return;
    References &refs = m_registrations[container];
    refs[ref][watcher] = remaining;
    if (!dying)
        resolve(refs, nullptr, nullptr);
}

void PathWatchRegistry::unregister(ParamRef *ref, Param *watcher)
{
    ParamLocker locker;
    if (Param *container = ref->container()) {
        QMutexLocker guard(&m_mutex);
        const auto c = m_registrations.find(container);
        if (c != m_registrations.end() && c->contains(ref) && c->value(ref).contains(watcher)) {
            if (!container->isBeingDestroyed())
                resolve(*c, ref, watcher);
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
    if (c != m_registrations.end())
        resolve(*c, keep ? nullptr : ref, nullptr);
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
            if (c.key() == current && !current->isBeingDestroyed())
                resolve(*c, nullptr, nullptr);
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
