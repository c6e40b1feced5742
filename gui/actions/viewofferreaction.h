#pragma once

#include "gui/actions/reaction.h" // base class

namespace hmi {
namespace gui {

// A submenu holder that every 2D view offers ("view_rulers", "cursor_all"):
// enabled while the active view shows a 2D view. The submenu does the work
// of a trigger.
class ViewOfferReaction : public Reaction
{
    Q_OBJECT

public:
    ViewOfferReaction(QAction *action, ActiveObjects &active);
    ~ViewOfferReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;
};

} // namespace gui
} // namespace hmi
