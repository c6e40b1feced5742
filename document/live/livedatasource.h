#pragma once

#include "document/live/sharedframebuffer.h"

#include <QString>

class FrameRecorder;
class LayerMemberNode;
class QObject;
class ViewList;

namespace hmi {
namespace param {
class Param;
class ParamList;
} // namespace param
} // namespace hmi

// What the rest of the program reaches of an open file's live side: its two
// cursor lists, its view list, the position node and the stream of frames.
// The constructor builds the four nodes as children of the owner, the node
// that implements the face.
class LiveDataSource
{
public:
    explicit LiveDataSource(hmi::param::Param *owner);
    virtual ~LiveDataSource();

    LiveDataSource(const LiveDataSource &) = delete;
    LiveDataSource &operator=(const LiveDataSource &) = delete;

    // The cursor of the key, taken from the second list when it has one;
    // throws the missing-child exception of the first list otherwise.
    virtual hmi::param::Param *findCursor(const QString &key) const;
    // The member, a slot signature (SLOT(...)) taking a SharedFrameBuffer,
    // is called with every frame distributed; one registration per pair.
    virtual bool addFrameReceiver(QObject *receiver, const char *member) = 0;
    // False when the pair was not registered.
    virtual bool removeFrameReceiver(QObject *receiver, const char *member) = 0;
    // The last frame distributed; the empty frame when none.
    virtual SharedFrameBuffer lastFrame() const = 0;
    // Switches the recording of an attached instrument; nothing without one.
    virtual void setRecording(bool on) = 0;
    // From any thread: the node checks, in its own thread, that its file can
    // still record, and switches recording off when it cannot.
    virtual void requestRecordingCheck() = 0;
    // Stops acquisition (the acquisition mode becomes 0), waits until the
    // instrument is idle and the recording has ended, disables the node when
    // asked to, and brings the instrument side up to date. The caller does
    // not hold the parameter lock, which the recording needs to end.
    virtual void shutDown(bool disable) = 0;
    // True when no instrument is attached or it is idle.
    virtual bool isIdle() const = 0;
    // The file's recording thread, null for a file outside the list of open
    // files; asking for it lets one frame through a paused recording.
    virtual FrameRecorder *recorder() = 0;
    virtual double frameRate() const = 0;
    // Holds acquisition off until the instrument is idle and a stopped
    // recording has ended, then queues an update of the instrument side;
    // nothing when the instrument is idle and no stopped recording writes.
    // The caller does not hold the parameter lock.
    virtual void stopAndWait() = 0;
    // Sets the position's scan value (flag bit 0) and index value (bit 1),
    // and makes every view of the view list show the position.
    virtual void setCurrentPosition(int flags, double scanValue, double indexValue) = 0;

    hmi::param::ParamList *cursors() const { return m_cursors; }
    hmi::param::ParamList *moreCursors() const { return m_moreCursors; }
    ViewList *views() const { return m_views; }
    LayerMemberNode *position() const { return m_position; }

private:
    hmi::param::ParamList *m_cursors;
    hmi::param::ParamList *m_moreCursors;
    ViewList *m_views;
    LayerMemberNode *m_position;
};
