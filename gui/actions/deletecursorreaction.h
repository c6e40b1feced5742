#pragma once

#include "gui/actions/reaction.h" // base class

#include <QString>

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
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    // A view that becomes active decides until a cursor takes the focus;
    // then the focused cursor's kind decides.
    void followView();
    void followCursor(const QString &cursorId);

    bool m_annotations;
    // The cursor that took the focus last since a view became active; empty
    // for none.
    QString m_focusedCursorId;
};

} // namespace gui
} // namespace hmi
