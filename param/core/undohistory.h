#pragma once

#include "param/core/paramfwd.h"

class QObject;

namespace hmi {
namespace param {
namespace ParamSys {

// Undo histories of subtrees: XML snapshots (mode 1) of the subtree, newest
// first, at most 25, recorded when a transaction that changed something in
// the subtree commits. The owner disables a history before deleting its node.
void enableUndoHistory(Param *node);
void disableUndoHistory(Param *node);
int undoHistoryCount(Param *node);
void resetUndoHistory(Param *node);
// Records the subtree's state as a commit does, also while recording is
// paused or suspended; nothing when it equals the newest snapshot.
void recordUndoSnapshot(Param *node);
// A normal snapshot of the subtree as it stands: the history's newest one
// while nothing it writes has changed since, a new one otherwise.
XmlSnapshot currentUndoSnapshot(Param *node);
bool connectUndoHistory(Param *node, QObject *receiver, const char *slot);
// Restores the previous snapshot and ends the transaction at once; true when
// the restored state was valid and committed.
bool undoLastChange(Param *node);
// Returns the node whose history was found, or null.
Param *setUndoHistoryPaused(Param *node, bool paused, bool searchUpwards);
void setUndoRecordingSuspended(bool suspended);

} // namespace ParamSys
} // namespace param
} // namespace hmi
