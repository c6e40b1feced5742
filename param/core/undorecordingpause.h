#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

// Suspends undo recording of every history for the scope. Pauses nest: the
// end of the outermost one, on every way out of its scope, records one
// catch-up step per history, unless recording is suspended otherwise
// (setUndoRecordingSuspended).
class UndoRecordingPause
{
public:
    UndoRecordingPause();
    ~UndoRecordingPause();

    UndoRecordingPause(const UndoRecordingPause &) = delete;
    UndoRecordingPause &operator=(const UndoRecordingPause &) = delete;
};

// Pauses the undo history of the node, or with searchUpwards the one of its
// nearest ancestor below the outermost that has one, for the scope. Pauses
// of one history nest: the end of the outermost one records the changes made
// meanwhile as one step, unless the history is paused otherwise
// (setUndoHistoryPaused).
class UndoHistoryPause
{
public:
    UndoHistoryPause(Param *node, bool searchUpwards);
    ~UndoHistoryPause();

    // The node whose history is paused; null when none was found.
    Param *historyNode() const { return m_historyNode; }

    UndoHistoryPause(const UndoHistoryPause &) = delete;
    UndoHistoryPause &operator=(const UndoHistoryPause &) = delete;

private:
    Param *m_historyNode;
};

} // namespace param
} // namespace hmi
