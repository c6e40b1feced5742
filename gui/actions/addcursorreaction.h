#pragma once

#include "gui/actions/cursorcommand.h"
#include "gui/actions/reaction.h" // base class

namespace hmi {
namespace gui {

// The actions that add a cursor or an annotation to the active view, one
// reaction each: enabled while the active view shows a 2D view whose type
// offers that kind; a trigger adds one, as the view numbers it, unselects
// the view's cursors and gives the view frame the focus. A view at its
// maximum is told to the user.
class AddCursorReaction : public Reaction
{
    Q_OBJECT

public:
    // The command is one that adds a cursor.
    AddCursorReaction(QAction *action, ActiveObjects &active, CursorCommand command);
    ~AddCursorReaction() override;

    // Whether a view of the type offers the command.
    static bool viewTypeOffers(int viewTypeId, CursorCommand command);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    CursorCommand m_command;
};

} // namespace gui
} // namespace hmi
