#pragma once

#include <QSet>

namespace hmi {
namespace param {

class Param;

// Records the undo snapshots due after a commit of these nodes.
void recordUndoSnapshots(const QSet<Param *> &committedNodes);
// Drops the history of a node that is being destroyed.
void forgetUndoHistory(Param *node);

} // namespace param
} // namespace hmi
