#pragma once

#include "gui/actions/reaction.h" // base class

namespace hmi {
namespace gui {

// "cursor_delete" and "annotation_delete": a view that becomes active
// offers both while it shows a 2D view, and none without one; a cursor that
// takes the focus then offers the one of its kind, an annotation or a
// cursor. A trigger deletes the active view's selected cursor and gives the
// view frame the focus.
class DeleteCursorReaction : public Reaction
{
    Q_OBJECT

public:
    // Of annotations, or of the other cursors.
    DeleteCursorReaction(QAction *action, ActiveObjects &active, bool annotations);
    ~DeleteCursorReaction() override;

protected:
    void updateEnableState() override;
    void onTriggered() override;

private:
    // The focused cursor's kind decides.
    void followCursor(const QString &cursorId);

    bool m_annotations;
};

} // namespace gui
} // namespace hmi
