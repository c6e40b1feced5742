#pragma once

#include "gui/actions/reaction.h" // base class

// "cursor_link": enabled while the active view shows a 2D view; a trigger
// starts the link from the view's selected cursor in the view's container,
// which waits for the release over a cursor of another view. It lives beside
// the containers, which hold the pending link.
class LinkCursorReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    LinkCursorReaction(QAction *action, hmi::gui::ActiveObjects &active);
    ~LinkCursorReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;
};
