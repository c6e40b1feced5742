#pragma once

#include <QObject>

class DataViewParams;
class FrameDecoder;
class HView;
class TwoPointCursorProperties;

namespace hmi {
namespace param {
class Trigger;
} // namespace param
} // namespace hmi

// What a view extracted from two gates of another view (the C-scan from the
// gates of an A-scan) follows: its master and reference cursors, the
// masterCursor and referenceCursor of its view structure. It watches both
// references, so that choosing other cursors takes effect, and the
// position members of both cursors and the view's depthAmplitude option,
// whose changes update the view; and it puts the decode settings of both
// cursors' gate chains into every decoder the view fills. A cursor that is
// not a two-point layer, or a reference that designates nothing, counts as
// no cursor. Every reaction reaches the follower from the event loop, so a
// change never re-enters it inside the transaction that made it. GUI
// thread only; the owner outlives it.
class ExtractionCursorFollower : public QObject
{
    Q_OBJECT

public:
    explicit ExtractionCursorFollower(HView *owner);
    ~ExtractionCursorFollower() override;

    // Watches the owner's two cursor references anew, then refreshes. The
    // caller holds the parameter lock.
    void rebind();
    // The reference cursor's gate chain into the decoder's first chain, the
    // master's into its second, each as projectPointOnScan gives it (one
    // disabled snapshot for no cursor); the other gates of both chains are
    // watched too. Without depthAmplitude the master's last gate detects
    // its peak. The beams count as reversed when the scan's first beam
    // starts further along x than its last beam ends; a scan without beam
    // geometry has them in order.
    void fillDecodeLists(FrameDecoder &decoder);

    hmi::param::Trigger *bindingTrigger() const { return m_ptrBindingTrigger; }
    hmi::param::Trigger *positionTrigger() const { return m_ptrPositionTrigger; }

signals:
    // At the end of every refresh.
    void refreshed();

public slots:
    // Watches the position members of the current cursors and the view's
    // depthAmplitude, follows the master's syncMode, which decides what is
    // watched, and tells refreshed.
    void refresh();
    // The owner's update.
    void updateView();

private:
    struct Cursors
    {
        DataViewParams *params = nullptr;
        TwoPointCursorProperties *reference = nullptr;
        TwoPointCursorProperties *master = nullptr;
    };
    // The owner's view structure and its two cursors; a missing structure
    // is logged and gives none. The caller holds the parameter lock.
    Cursors findCursors() const;

    HView *const m_owner;
    hmi::param::Trigger *m_ptrBindingTrigger = nullptr;
    hmi::param::Trigger *m_ptrPositionTrigger = nullptr;
};
