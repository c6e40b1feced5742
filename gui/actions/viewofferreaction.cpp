/*
 * Keeps a submenu's action enabled exactly while dataViewOf finds a view in the active one, and
 * does nothing itself on a trigger.
 */
#include "gui/actions/viewofferreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

namespace hmi {
namespace gui {

ViewOfferReaction::ViewOfferReaction(QAction *action, ActiveObjects &active)
    : Reaction(action, active)
{
    updateEnableState();
}

ViewOfferReaction::~ViewOfferReaction() = default;

bool ViewOfferReaction::allowsCommand() const
{
    return dataViewOf(activeObjects().activeView()) != nullptr;
}

// The submenu opens itself.
void ViewOfferReaction::onTriggered()
{
}

} // namespace gui
} // namespace hmi
