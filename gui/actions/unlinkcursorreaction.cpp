/*
 * Ties an action to the selected cursor of the active view, with one lookup, dataViewOf, deciding
 * both the enabled state and the target of a trigger.
 */
#include "gui/actions/unlinkcursorreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "gui/actions/cursorcommand.h"

#include <QAction>

namespace hmi {
namespace gui {

UnlinkCursorReaction::UnlinkCursorReaction(QAction *action, ActiveObjects &active)
    : Reaction(action, active)
{
    updateEnableState();
}

UnlinkCursorReaction::~UnlinkCursorReaction() = default;

bool UnlinkCursorReaction::allowsCommand() const
{
    return dataViewOf(activeObjects().activeView()) != nullptr;
}

void UnlinkCursorReaction::onTriggered()
{
    // Looked up again at the trigger, so no view pointer is kept between calls.
    if (HView *view = dataViewOf(activeObjects().activeView()))
        unlinkSelectedCursor(*view);
}

} // namespace gui
} // namespace hmi
