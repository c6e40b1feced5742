#include "param/core/undohistory.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/parentanswercache.h"
#include "param/core/pendingset.h"
#include "param/core/undohistory_p.h"
#include "param/core/undohistorynotifier.h"
#include "param/core/undorecordingpause.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <QHash>
#include <QList>
#include <QScopedValueRollback>

#include <memory>

namespace hmi {
namespace param {

namespace {

const int kMaxSnapshots = 25;

struct UndoHistory
{
    UndoHistoryNotifier notifier;
    bool paused = false;
    int pauseScopes = 0; // UndoHistoryPause objects alive
    quint64 lastStamp = 0;
    Param *node = nullptr;
    QList<std::shared_ptr<XmlSnapshot>> snapshots; // newest first
};

struct UndoState
{
    QHash<Param *, std::shared_ptr<UndoHistory>> histories;
    bool recordingSuspended = false;
    int pauseScopes = 0; // UndoRecordingPause objects alive
    bool applyingUndo = false;
};

UndoState &undoState()
{
    static UndoState state;
    return state;
}

const bool g_undoStateReady = (undoState(), true);

HException missingHistory(const char *operation, const Param *node)
{
    return HException(QStringLiteral("%1(): no undo history for %2").arg(QLatin1String(operation), node->path()),
                      HException::Internal);
}

UndoHistory &historyOf(const char *operation, Param *node)
{
    const auto it = undoState().histories.constFind(node);
    if (it == undoState().histories.constEnd())
        throw missingHistory(operation, node);
    return **it;
}

// The history of the node, or with searchUpwards the one of its nearest
// ancestor below the outermost; null when there is none.
UndoHistory *findHistory(Param *node, bool searchUpwards)
{
    UndoState &state = undoState();
    auto it = state.histories.find(node);
    if (it == state.histories.end() && searchUpwards) {
        for (Param *ancestor = node->parentParam(); ancestor && ancestor->parentParam();
             ancestor = ancestor->parentParam()) {
            it = state.histories.find(ancestor);
            if (it != state.histories.end())
                break;
        }
    }
    return it == state.histories.end() ? nullptr : it->get();
}

void addSnapshot(UndoHistory &history, quint64 stamp)
{
    history.snapshots.prepend(std::make_shared<XmlSnapshot>(history.node, XmlNormal, stamp));
}

void recordStep(UndoHistory &history)
{
    const quint64 stamp = history.node->modificationStamp(true, true);
    if (stamp <= history.lastStamp)
        return;
    history.lastStamp = stamp;
    auto snapshot = std::make_shared<XmlSnapshot>(history.node, XmlNormal, stamp);
    if (!history.snapshots.isEmpty() && *history.snapshots.first() == *snapshot)
        return;
    if (history.snapshots.size() >= kMaxSnapshots)
        history.snapshots.removeLast();
    history.snapshots.prepend(snapshot);
    emit history.notifier.historyChanged(history.node);
}

void recordCatchUpSteps()
{
    // A copy: a receiver of historyChanged may enable or disable histories.
    const auto histories = undoState().histories;
    for (const auto &history : histories)
        recordStep(*history);
}

} // namespace

void recordUndoSnapshots(const PendingSet &committedNodes)
{
    UndoState &state = undoState();
    if (state.histories.isEmpty() || state.recordingSuspended || state.pauseScopes > 0 || state.applyingUndo)
        return;
    // A copy: a receiver of historyChanged may enable or disable histories.
    const auto histories = state.histories;
    for (const auto &history : histories) {
        if (history->paused || history->pauseScopes > 0)
            continue;
        // Most committed nodes lie outside every history; their ancestors'
        // answers are kept, so that each ancestor is walked once.
        const Param *root = history->node;
        ParentAnswerCache parents;
        for (int slot = 0; slot < committedNodes.slotCount(); ++slot) {
            const Param *node = committedNodes.at(slot);
            if (!node)
                continue;
            const bool inside = node == root || parents.answer(node, false, [root](const Param *ancestor) {
                return ancestor == root ? ParentAnswerCache::Yes : ParentAnswerCache::AskParent;
            });
            if (inside) {
                recordStep(*history);
                break;
            }
        }
    }
}

void forgetUndoHistory(Param *node)
{
    UndoState &state = undoState();
    if (!state.histories.isEmpty())
        state.histories.remove(node);
}

namespace ParamSys {

void enableUndoHistory(Param *node)
{
    UndoState &state = undoState();
    if (state.histories.contains(node))
        return;
    auto history = std::make_shared<UndoHistory>();
    history->node = node;
    history->lastStamp = nextStamp();
    addSnapshot(*history, history->lastStamp);
    state.histories.insert(node, history);
}

void disableUndoHistory(Param *node)
{
    if (!undoState().histories.remove(node))
        throw missingHistory("disableUndoHistory", node);
}

int undoHistoryCount(Param *node)
{
    return historyOf("undoHistoryCount", node).snapshots.size();
}

void resetUndoHistory(Param *node)
{
    ParamLocker locker;
    UndoHistory &history = historyOf("resetUndoHistory", node);
    history.snapshots.clear();
    history.lastStamp = nextStamp();
    addSnapshot(history, history.lastStamp);
}

void recordUndoSnapshot(Param *node)
{
    ParamLocker locker;
    recordStep(historyOf("recordUndoSnapshot", node));
}

XmlSnapshot currentUndoSnapshot(Param *node)
{
    ParamLocker locker;
    const UndoHistory &history = historyOf("currentUndoSnapshot", node);
    if (!history.snapshots.isEmpty() && node->modificationStamp(true, true) <= history.lastStamp)
        return *history.snapshots.first();
    return XmlSnapshot(node, XmlNormal);
}

bool connectUndoHistory(Param *node, QObject *receiver, const char *slot)
{
    ParamLocker locker;
    UndoHistory &history = historyOf("connectUndoHistory", node);
    return QObject::connect(&history.notifier, SIGNAL(historyChanged(hmi::param::Param *)), receiver, slot,
                            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

bool undoLastChange(Param *node)
{
    ParamLocker locker;
    UndoHistory &history = historyOf("undoLastChange", node);
    if (history.snapshots.size() < 2)
        return false;
    history.snapshots.removeFirst();
    history.snapshots.first()->restoreInto(node);
    history.lastStamp = nextStamp();
    const QScopedValueRollback<bool> applying(undoState().applyingUndo, true);
    return commitOrRejectPending();
}

Param *setUndoHistoryPaused(Param *node, bool paused, bool searchUpwards)
{
    ParamLocker locker;
    UndoHistory *history = findHistory(node, searchUpwards);
    if (!history)
        return nullptr;
    if (history->paused && !paused) {
        history->paused = false;
        if (history->pauseScopes == 0)
            recordStep(*history);
    } else {
        history->paused = paused;
    }
    return history->node;
}

void setUndoRecordingSuspended(bool suspended)
{
    ParamLocker locker;
    UndoState &state = undoState();
    const bool lifted = state.recordingSuspended && !suspended;
    state.recordingSuspended = suspended;
    if (lifted && state.pauseScopes == 0)
        recordCatchUpSteps();
}

} // namespace ParamSys

UndoRecordingPause::UndoRecordingPause()
{
    ParamLocker locker;
    ++undoState().pauseScopes;
}

UndoRecordingPause::~UndoRecordingPause()
{
    ParamLocker locker;
    UndoState &state = undoState();
    if (--state.pauseScopes == 0 && !state.recordingSuspended)
        recordCatchUpSteps();
}

UndoHistoryPause::UndoHistoryPause(Param *node, bool searchUpwards)
{
    ParamLocker locker;
    UndoHistory *history = findHistory(node, searchUpwards);
    m_historyNode = history ? history->node : nullptr;
    if (history)
        ++history->pauseScopes;
}

UndoHistoryPause::~UndoHistoryPause()
{
    if (!m_historyNode)
        return;
    ParamLocker locker;
    // The history may have been disabled meanwhile.
    UndoHistory *history = findHistory(m_historyNode, false);
    if (history && --history->pauseScopes == 0 && !history->paused)
        recordStep(*history);
}

} // namespace param
} // namespace hmi
