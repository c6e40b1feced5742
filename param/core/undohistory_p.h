#pragma once

namespace hmi {
namespace param {

class Param;
class PendingSet;

// Records the undo snapshots due after a commit of these nodes.
void recordUndoSnapshots(const PendingSet &committedNodes);
// Drops the history of a node that is being destroyed.
void forgetUndoHistory(Param *node);

} // namespace param
} // namespace hmi
