#pragma once

#include "gui/actions/reaction.h" // base class

namespace hmi {
namespace gui {

// "cursor_unlink": enabled while the active view shows a 2D view; a trigger
// removes the link of the view's selected cursor, and a refusal is told to
// the user in the view's words.
class UnlinkCursorReaction : public Reaction
{
    Q_OBJECT

public:
    UnlinkCursorReaction(QAction *action, ActiveObjects &active);
    ~UnlinkCursorReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;
};

} // namespace gui
} // namespace hmi
