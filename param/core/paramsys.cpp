#include "param/core/paramsys.h"

#include "param/core/leaf.h"
#include "param/core/lockstatescope.h"
#include "param/core/param.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsysnotifier.h"
#include "param/core/parentanswercache.h"
#include "param/core/pendingset.h"
#include "param/core/rootparam.h"
#include "param/core/undohistory_p.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>

namespace hmi {
namespace param {

namespace {

// The owner, depth and count are read without the mutex by isLocked and
// friends; the answers are exact only for the owning thread. The fields
// share the mutex's cache line: the holder writes them anyway. Every member
// is built without running code, so that the record is constant-initialised:
// ready before any static initialiser takes the lock, and reached without a
// guard.
struct alignas(64) LockData
{
    // QMutex's non-recursive base, whose lock and unlock are inline.
    QBasicMutex mutex;
    // Points at the owner's holder flag: a thread's identity that costs no
    // call to find out.
    std::atomic<const bool *> owner{nullptr};
    int depth = 0;
    std::atomic<quint64> acquisitions{0};
    int savedDepth = 0;
    std::atomic<int> state{ParamSys::Free};
    PendingSet pending;
    // While committing: the slots below it are committed already.
    int commitCursor = 0;
    Param *root = nullptr;
};

// The compilers refuse to build the record if it needed code to start.
#if defined(__clang__)
[[clang::require_constant_initialization]]
#elif defined(__GNUC__)
__constinit
#endif
LockData g_lockData;

inline LockData &lockData()
{
    return g_lockData;
}

} // namespace

namespace lockholds {

__thread bool t_holdsLock __attribute__((tls_model("initial-exec"))) = false;
int *const g_depth = &g_lockData.depth;

} // namespace lockholds

namespace {

using lockholds::t_holdsLock;

// Built before main so that the notifier exists before any thread runs. The
// message boxes of support/ learn here how to tell that the calling thread
// holds the parameter lock.
const bool g_lockDataReady =
    (ParamSysNotifier::instance(), setParameterLockQuery(&ParamSys::isLockedByCurrentThread), true);

// secondEditStateAllows with the ancestors' answers kept: the members of
// the pending set share their ancestors, and each would walk them again.
class ValidationStateWalk
{
public:
    bool allows(const Param *node)
    {
        const ParamPrivate *d = node->privateData();
        switch (d->validationState) {
        case Param::Validate:
            return true;
        case Param::DoNotValidate:
            return false;
        default:
            break;
        }
        return m_parents.answer(node, true, [](const Param *ancestor) {
            switch (ancestor->privateData()->validationState) {
            case Param::Validate:
                return ParentAnswerCache::Yes;
            case Param::DoNotValidate:
                return ParentAnswerCache::No;
            default:
                return ParentAnswerCache::AskParent;
            }
        });
    }

private:
    ParentAnswerCache m_parents;
};

void logValidationError(Param *node, const HException &e, const QString &message)
{
    logError(QStringLiteral("Validation of ") + node->path() + QStringLiteral(" threw: ") + e.message()
             + QStringLiteral(" (message so far: ") + message + QLatin1Char(')'));
}

// The holds' own steps, shared by the guard and the functions of ParamSys
// without a call between them; ending a transaction is kept out of line.
void endTransactionQuietly(LockData &data);

inline void takeMutex(LockData &data)
{
    data.mutex.lock();
    // Only the holder writes the count: no atomic increment needed.
    data.acquisitions.store(data.acquisitions.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    data.state.store(ParamSys::Held, std::memory_order_relaxed);
    data.owner.store(&t_holdsLock, std::memory_order_relaxed);
    t_holdsLock = true;
}

inline void releaseOutermost(LockData &data)
{
    if (data.depth == 1 && !data.pending.isEmpty())
        endTransactionQuietly(data);
    --data.depth;
    t_holdsLock = false;
    data.owner.store(nullptr, std::memory_order_relaxed);
    data.state.store(ParamSys::Free, std::memory_order_relaxed);
    data.mutex.unlock();
}

} // namespace

namespace lockholds {

void takeOutermost()
{
    LockData &data = lockData();
    takeMutex(data);
    ++data.depth;
}

void releaseOutermost()
{
    ::hmi::param::releaseOutermost(lockData());
}

} // namespace lockholds

ParamSysNotifier *ParamSysNotifier::instance()
{
    static ParamSysNotifier notifier;
    return &notifier;
}

namespace ParamSys {

void acquireLock()
{
    takeMutex(lockData());
}

void releaseLock()
{
    releaseOutermost(lockData());
}

void releaseLockCompletely()
{
    LockData &data = lockData();
    data.savedDepth = data.depth;
    data.depth = 1;
    releaseLock();
}

void reacquireLock()
{
    acquireLock();
    LockData &data = lockData();
    data.depth = data.savedDepth;
    data.savedDepth = 0;
}

bool isLocked()
{
    return lockData().owner.load(std::memory_order_relaxed) != nullptr;
}

bool isLockedByCurrentThread()
{
    return t_holdsLock;
}

int lockState()
{
    return lockData().state.load(std::memory_order_relaxed);
}

void setLockState(int state)
{
    lockData().state.store(state, std::memory_order_relaxed);
}

quint64 currentTransaction()
{
    return isLocked() ? lockData().acquisitions.load(std::memory_order_relaxed) : 0;
}

int &lockDepth()
{
    return lockData().depth;
}

bool isPending(const Param *node)
{
    if (!isLockedByCurrentThread()) {
        throw HException(QStringLiteral("The pending set was asked for by thread \"")
                             + QThread::currentThread()->objectName()
                             + QStringLiteral("\", which does not hold the parameter lock"),
                         HException::Internal);
    }
    return lockData().pending.contains(const_cast<Param *>(node));
}

void queuePending(Param *node)
{
    LockData &data = lockData();
    // Marked again after its commit in this commit: it is committed again
    // in a later round.
    if (!data.pending.insert(node) && data.state.load(std::memory_order_relaxed) == Committing
        && data.pending.slotOf(node) < data.commitCursor)
        data.pending.moveToEnd(node);
}

void removePending(Param *node)
{
    if (!lockData().pending.remove(node))
        logError(node->objectName() + QStringLiteral(" was not in the pending set"));
}

bool validatePending(QString &message)
{
    LockData &data = lockData();
    const LockStateScope validating(Validating);
    ValidationStateWalk validation;
    // Nodes marked by a check are not checked in this pass.
    const int slotsAtStart = data.pending.slotCount();
    for (int slot = 0; slot < slotsAtStart; ++slot) {
        data.pending.prefetchAhead(slot);
        Param *node = data.pending.at(slot);
        if (!node || !validation.allows(node))
            continue;
        bool valid = true;
        try {
            if (node->kind() == Param::ListKind) {
                ParamList *list = qobject_cast<ParamList *>(node);
                valid = list ? list->checkCount(false, &message) : node->isValid(&message);
            } else {
                valid = node->isValid(&message);
            }
        } catch (const HException &e) {
            logValidationError(node, e, message);
            valid = true;
        }
        if (!valid) {
            emit ParamSysNotifier::instance()->validationFailed(message, 0);
            return false;
        }
    }
    return true;
}

bool validatePendingChanges()
{
    QString message = QStringLiteral("Error: ");
    return validatePending(message);
}

void commitPendingChanges()
{
    LockData &data = lockData();
    const LockStateScope committing(Committing, Held);
    PendingSet &pending = data.pending;
    // Nodes marked during a commit are committed as well: leaving them out
    // would keep their changed flag set, and their later changes would never
    // reach the pending set again. They join at the end of the set (a node
    // already committed moves there), and each round commits what the round
    // before added.
    int roundEnd = pending.slotCount();
    int round = 0;
    int slot = 0;
    for (; slot < pending.slotCount(); ++slot) {
        if (slot == roundEnd) {
            if (++round == 100)
                break;
            roundEnd = pending.slotCount();
        }
        data.commitCursor = slot + 1;
        pending.prefetchAhead(slot);
        Param *node = pending.at(slot);
        if (node && (round == 0 || node->isChanged()))
            node->commit();
    }
    for (; slot < pending.slotCount(); ++slot) {
        if (Param *node = pending.at(slot))
            node->clearChanged();
    }
    data.commitCursor = 0;
    recordUndoSnapshots(pending);
    pending.clear();
}

void rejectPendingChanges()
{
    LockData &data = lockData();
    const LockStateScope rejecting(Rejecting, Held);
    PendingSet &pending = data.pending;

    // Lists first, outermost first: their reject deletes the elements that
    // the transaction created, which leaves the pending set with them.
    for (;;) {
        Param *outermost = nullptr;
        int outermostDepth = 0;
        for (int slot = 0; slot < pending.slotCount(); ++slot) {
            pending.prefetchAhead(slot);
            Param *node = pending.at(slot);
            if (!node || node->kind() != Param::ListKind)
                continue;
            const int d = node->depth();
            if (!outermost || d < outermostDepth) {
                outermost = node;
                outermostDepth = d;
            }
        }
        if (!outermost)
            break;
        outermost->reject();
        pending.remove(outermost);
    }

    const int slotsAtStart = pending.slotCount();
    for (int slot = 0; slot < slotsAtStart; ++slot) {
        pending.prefetchAhead(slot);
        Param *node = pending.at(slot);
        if (!node)
            continue;
        // Computed nodes and computed leaves wait for the last pass: their
        // values derive from inputs that this pass rolls back first. A
        // computed leaf is known by its value kind; read before all of its
        // inputs are back, it would keep a value of half-restored inputs.
        if (node->kind() == Param::RejectLastKind)
            continue;
        if (const Leaf *leaf = qobject_cast<const Leaf *>(node)) {
            if (leaf->typeCategory() == ComputedLeafValueKind)
                continue;
        }
        node->reject();
        pending.remove(node);
    }

    // New members join at the end, so the first one is never before the
    // last one taken.
    for (int first = 0; !pending.isEmpty(); ++first) {
        if (Param *node = pending.at(first)) {
            node->reject();
            pending.remove(node);
        }
    }
    pending.clear();
}

bool commitOrRejectPending()
{
    const bool valid = validatePendingChanges();
    if (valid)
        commitPendingChanges();
    else
        rejectPendingChanges();
    return valid;
}

void recycleFileEntry(int index)
{
    const LockStateScope recycling(Recycling);
    ParamList *files = nullptr;
    {
        ParamLocker locker;
        Param *root = rootNode();
        files = root ? qobject_cast<ParamList *>(root->child(QStringLiteral("files"))) : nullptr;
        if (!files)
            throw HException(QStringLiteral("recycleFileEntry: there is no list of open files"), HException::Internal);
        files->remove(files->childAt(index));
    }
    files->append(QString());
}

bool connectErrorSignal(QObject *receiver, const char *slot)
{
    return QObject::connect(ParamSysNotifier::instance(), SIGNAL(validationFailed(QString, int)), receiver, slot,
                            Qt::QueuedConnection);
}

void disconnectErrorSignal(QObject *receiver, const char *slot)
{
    QObject::disconnect(ParamSysNotifier::instance(), nullptr, receiver, slot);
}

quint64 nextStamp()
{
    // One atomic increment hands every caller a value of its own.
    static std::atomic<quint64> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

void createRoot()
{
    ParamLocker locker;
    lockData().root = new RootParam;
}

void destroyRoot()
{
    ParamLocker locker;
    LockData &data = lockData();
    delete data.root;
    data.root = nullptr;
}

bool hasRoot()
{
    return lockData().root != nullptr;
}

Param *rootNode()
{
    return lockData().root;
}

Param *findByPath(const QString &path)
{
    ParamLocker locker;
    Param *root = rootNode();
    if (!root)
        return nullptr;
    return root->findByPath(path);
}

} // namespace ParamSys

namespace {

void endTransactionQuietly(LockData &data)
{
    // No exception may leave the release: it runs in destructors.
    try {
        ParamSys::commitOrRejectPending();
    } catch (const HException &e) {
        logError(QStringLiteral("Ending a parameter transaction failed: ") + e.message());
    } catch (const std::exception &e) {
        logError(QStringLiteral("Ending a parameter transaction failed: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        logError(QStringLiteral("Ending a parameter transaction failed with an unknown exception"));
    }
    data.pending.clear();
}

} // namespace
} // namespace param
} // namespace hmi
