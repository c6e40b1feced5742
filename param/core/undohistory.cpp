#include "param/core/undohistory.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/undohistory_p.h"
#include "param/core/undohistorynotifier.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <QHash>
#include <QList>

#include <memory>

namespace hmi {
namespace param {

namespace {

const int kMaxSnapshots = 25;

struct UndoHistory
{
    UndoHistoryNotifier notifier;
    bool paused = false;
    quint64 lastStamp = 0;
    Param *node = nullptr;
    QList<std::shared_ptr<XmlSnapshot>> snapshots; // newest first
};

struct UndoState
{
    QHash<Param *, std::shared_ptr<UndoHistory>> histories;
    bool recordingSuspended = false;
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
    return HException(QStringLiteral("%1(): no undo history for %2")
                          .arg(QLatin1String(operation), node->path()),
                      HException::Internal);
}

UndoHistory &historyOf(const char *operation, Param *node)
{
    const auto it = undoState().histories.constFind(node);
    if (it == undoState().histories.constEnd())
        throw missingHistory(operation, node);
    return **it;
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

} // namespace

void recordUndoSnapshots(const QSet<Param *> &committedNodes)
{
    UndoState &state = undoState();
    if (state.histories.isEmpty() || state.recordingSuspended || state.applyingUndo)
        return;
    // A copy: a receiver of historyChanged may enable or disable histories.
    const auto histories = state.histories;
    for (const auto &history : histories) {
        if (history->paused)
            continue;
        for (const Param *node : committedNodes) {
            if (node->isInSubtreeOf(history->node)) {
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

bool connectUndoHistory(Param *node, QObject *receiver, const char *slot)
{
    ParamLocker locker;
    UndoHistory &history = historyOf("connectUndoHistory", node);
    return QObject::connect(&history.notifier, SIGNAL(historyChanged(hmi::param::Param*)),
                            receiver, slot,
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
    UndoState &state = undoState();
    state.applyingUndo = true;
    const bool committed = commitOrRejectPending();
    state.applyingUndo = false;
    return committed;
}

Param *setUndoHistoryPaused(Param *node, bool paused, bool searchUpwards)
{
    ParamLocker locker;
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
    if (it == state.histories.end())
        return nullptr;
    UndoHistory &history = **it;
    if (history.paused && !paused) {
        history.paused = false;
        recordStep(history);
    } else {
        history.paused = paused;
    }
    return history.node;
}

void setUndoRecordingSuspended(bool suspended)
{
    ParamLocker locker;
    UndoState &state = undoState();
    if (state.recordingSuspended && !suspended) {
        const auto histories = state.histories;
        for (const auto &history : histories)
            recordStep(*history);
    }
    state.recordingSuspended = suspended;
}

} // namespace ParamSys
} // namespace param
} // namespace hmi
